#include "engine/ui/PopUpManager.h"
#include "game/core/Debug.h"
#include "game/model/content/Localization.h"
#include "game/ui/popups/ErrorPopup.h"
#include "game/ui/popups/VersionUpgradePopup.h"
#include "journeys/soak/Walk.h"
#include "support/driver/Journey.h"

#include <fmt/format.h>

namespace tarrowind {

namespace {

using proto::ProxyStatus;
using proto::ServerStatus;

struct FaultCase {
    std::string name;
    devserver::Fault fault;
    /// The id of a text on the popup that it brings. Empty for a fault that the player must not notice.
    std::string popupText;
    /// The error reports that it may cause.
    std::vector<std::string> reports;
    bool losesTheReply = false;
    /// What the file host answers meanwhile.
    std::optional<devserver::HttpOverride> http;
    /// Only the player syncs meet it, each with new art on offer whose first download is cut short. Its popup's
    /// text is `popupText` as it stands.
    bool cutsArtDownload = false;
};

constexpr auto MAINTENANCE = ProxyStatus::PROXY_SERVER_UNDER_MAINTENANCE;

const FaultCase FAULT_CASES[] = {
    {"Dropped", {.drop = true}, "", {"request timeout for"}, true},
    {"CutOff", {.close = true}, "", {"Server closed connection for"}, true},
    {"Delayed", {.delay = 8000}},
    {"DelayedPastTheTimeout", {.delay = 12'000}, "", {"request timeout for"}, true},
    {"Split", {.split = 8000}},
    {"SplitPastTheTimeout", {.split = 12'000}, "", {"request timeout for"}, true},
    {"ProxyError", {.proxyStatus = ProxyStatus::PROXY_ERROR}, "serverErrorMessage", {"proxy error for request"}},
    {"Maintenance", {.proxyStatus = MAINTENANCE}, "maintenance"},
    {"VersionTooLow", {.proxyStatus = ProxyStatus::PROXY_CLIENT_VERSION_TOO_LOW}, "versionUpgradeNewClientVersion"},
    {"ServerError", {.serverStatus = ServerStatus::SERVER_ERROR}, "serverErrorMessage", {"server error for request"}},
    {"NeedsResync", {.serverStatus = ServerStatus::SERVER_NEEDS_RESYNC}, "contentUpdatePopupTitle"},
    {"Transferred", {.serverStatus = ServerStatus::SERVER_PLAYER_PROFILE_TRANSFERRED}, "profileTransferredTitle"},
    // Whatever comes after the reply makes the connection useless; a request that was already on it goes again.
    {"FollowedByUnaskedReplies", {.unasked = 1 << 20}, "", {"Server closed connection for"}},
    {"Oversized", {.oversized = true}, "", {"Frame too long", "Server closed connection for"}, true},
    {"Undecodable",
     {.undecodable = true},
     "serverErrorMessage",
     {"Cannot decode server response for", "Socket reply error"}},
    {"AbsurdServerTime", {.serverTime = -1}, "serverErrorMessage", {"Impossible server time"}},
    {"MaintenanceWithAnEndlessText",
     {.proxyStatus = MAINTENANCE},
     "maintenance",
     {"Failed to load maintenance message"},
     false,
     devserver::HttpOverride{.pathPrefix = "/clientconfig/maintenance.txt", .status = 200, .size = 64 << 20}},
    {"ArtDownloadCutShort",
     {},
     "Error downloading assets :(",
     {},
     false,
     devserver::HttpOverride{.pathPrefix = "/art/", .status = 200, .body = "PK", .cut = true},
     true},
};

void PrintTo(const FaultCase& faultCase, std::ostream* out)
{
    *out << faultCase.name;
}

/// Makes each request of the road meet the fault once, and answers the popups as a player would.
struct RequestFaults : testing::TestWithParam<FaultCase> {
    void onAttempt(const std::string& stepName)
    {
        step = stepName;
        sentInAttempt.clear();
    }

    /// A request is known by its step, its command, and how many of those the attempt has sent before.
    void onLogLine(const std::string& line)
    {
        if (!line.starts_with("sending request ") || std::exchange(isResendDue, false))
            return;
        if (GetParam().cutsArtDownload && line.find("Sync") == line.npos)
            return;
        if (!struck.insert(fmt::format("{} {} {}", step, line, ++sentInAttempt[line])).second)
            return;
        game.addFault(GetParam().fault);
        if (GetParam().cutsArtDownload)
            game.host().bumpArtVersion();
        if (GetParam().http)
            game.host().overrideHttp(*GetParam().http);
        isResendDue = GetParam().losesTheReply;
        isLogin = line.find("Login") != line.npos;
        isStartUp = isLogin || line.find("Sync") != line.npos;
    }

    void watchForPopups()
    {
        for (const auto& popUp : PopUpManager::instance().popUps()) {
            if (dynamic_cast<ErrorPopup*>(popUp.get()) || dynamic_cast<VersionUpgradePopup*>(popUp.get()))
                throw Interruption{[this, popUp] { answer(*popUp); }};
        }
    }

    void answer(Control& popUp)
    {
        // The server has one port, so a lost login has no other to try.
        const bool isLostLogin = isLogin && GetParam().losesTheReply;
        const auto expectedText = isLostLogin ? "noInternetPopupTitle" : GetParam().popupText;
        if (expectedText.empty())
            throw std::runtime_error("A popup in place of a silent retry:\n" + game.tree());
        popupCount += isLostLogin ? 0 : 1;
        const auto text = GetParam().cutsArtDownload ? expectedText : Localization::getText(expectedText);
        game.waitUntil("the text " + text, [&] { return game.shows(text, &popUp); });

        if (dynamic_cast<VersionUpgradePopup*>(&popUp))
            return game.launch();
        const bool reloads = dynamic_cast<RpcErrorPopup*>(&popUp) != nullptr;
        EXPECT_EQ(reloads, !isStartUp);
        game.tap(*game.find("confirmButton", &popUp));
        game.waitUntil("the popup's end", [&] { return popUp.isDisposed(); });
    }

    const std::span<const RoadStep> steps = stepsToSoak();
    const std::string ledgerOfAnUndisturbedWalk = ledgerAfter(steps);
    Driver game;
    std::string step;
    std::map<std::string, int> sentInAttempt;
    std::set<std::string> struck;
    bool isResendDue = false;
    bool isLogin = false;
    bool isStartUp = false;
    std::size_t popupCount = 0;
};

} // namespace

TEST_P(RequestFaults, PlayGoesOnAndNothingCountsTwice)
{
    for (const auto& report : GetParam().reports)
        game.errors.allow(report);
    if (GetParam().losesTheReply)
        game.errors.allow("Tried AllInOneLoginCommand in all ports");
    game.installArt();
    Scope listening;
    Debug::lineLogged.add(listening, [this](const std::string& line) { onLogLine(line); });
    game.betweenTurns = [this] { watchForPopups(); };

    walk(game, steps, [this](const std::string& stepName) { onAttempt(stepName); });

    // A walk that met no fault would prove nothing.
    EXPECT_GT(struck.size(), 0U) << "No request met the fault";
    EXPECT_EQ(ledger(game), ledgerOfAnUndisturbedWalk);
    EXPECT_EQ(popupCount, GetParam().popupText.empty() ? 0 : struck.size());
    fmt::print("tally: {} requests {}\n", struck.size(), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Soak, RequestFaults, testing::ValuesIn(FAULT_CASES), testing::PrintToStringParamName());

} // namespace tarrowind
