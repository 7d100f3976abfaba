#include "engine/ui/PopUpManager.h"
#include "game/core/Debug.h"
#include "game/model/content/Localization.h"
#include "game/ui/popups/ErrorPopup.h"
#include "game/ui/popups/VersionUpgradePopup.h"
#include "journeys/soak/Operations.h"
#include "journeys/soak/SoakSettings.h"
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

/// A fault on the first road, or on one operation.
struct FaultRun {
    const FaultCase* fault;
    /// Empty for the first road.
    std::string operation;
};

void PrintTo(const FaultRun& run, std::ostream* out)
{
    *out << (run.operation.empty() ? "" : run.operation + "_") << run.fault->name;
}

std::vector<FaultRun> roadRuns()
{
    std::vector<FaultRun> runs;
    for (const auto& fault : FAULT_CASES)
        runs.push_back({&fault});
    return runs;
}

/// Each operation meets every fault in the long runs; a short run gives each of them one fault, in turn.
std::vector<FaultRun> operationRuns()
{
    // A cut download comes with a sync, which the operations do not send.
    constexpr std::size_t FAULTS = std::size(FAULT_CASES) - 1;
    const bool meetsEveryFault = soakSetting("SOAK_EVERY_FAULT", 0) != 0;
    std::vector<FaultRun> runs;
    const auto names = operationNames();
    for (std::size_t operation = 0; operation < names.size(); ++operation) {
        for (std::size_t fault = 0; fault < FAULTS; ++fault) {
            if (meetsEveryFault || fault == operation % FAULTS)
                runs.push_back({&FAULT_CASES[fault], names[operation]});
        }
    }
    return runs;
}

/// Makes each request of the road meet the fault once, and answers the popups as a player would.
struct RequestFaults : testing::TestWithParam<FaultRun> {
    const FaultCase& fault() const { return *GetParam().fault; }
    bool isOperationRun() const { return !GetParam().operation.empty(); }

    /// The first road, or the operation made anew: a step remembers what it found at its start.
    std::vector<RoadStep> stepsToWalk() const
    {
        if (!isOperationRun()) {
            const auto road = stepsToSoak();
            return {road.begin(), road.end()};
        }
        return {operationNamed(GetParam().operation).step};
    }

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
        // The first road and its start meet every fault; an operation's start already has, so only the operation does.
        if (isOperationRun() && step != GetParam().operation)
            return;
        if (fault().cutsArtDownload && line.find("Sync") == line.npos)
            return;
        if (!struck.insert(fmt::format("{} {} {}", step, line, ++sentInAttempt[line])).second)
            return;
        game.addFault(fault().fault);
        // The request has not left yet.
        if (losesWins())
            settledAtTheStrike = settledPeriods();
        if (fault().cutsArtDownload)
            game.host().bumpArtVersion();
        if (fault().http)
            game.host().overrideHttp(*fault().http);
        isResendDue = fault().losesTheReply;
        isLogin = line.find("Login") != line.npos;
        isStartUp = isLogin || line.find("Sync") != line.npos;
    }

    /// The game's own log tells what led to a failure.
    void TearDown() override
    {
        if (HasFailure() && soakSetting("SOAK_PRINT_LOG", 0) != 0) {
            for (const auto& line : game.errors.log())
                fmt::print("LOG {}\n", line);
        }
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
        const bool isLostLogin = isLogin && fault().losesTheReply;
        const auto expectedText = isLostLogin ? "noInternetPopupTitle" : fault().popupText;
        if (expectedText.empty())
            throw std::runtime_error("A popup in place of a silent retry:\n" + game.tree());
        popupCount += isLostLogin ? 0 : 1;
        if (losesWins()) {
            const auto settled = settledPeriods();
            countWinsLostWithTheirReply(static_cast<int>(settled - std::exchange(settledAtTheStrike, settled)));
        }
        const auto text = fault().cutsArtDownload ? expectedText : Localization::getText(expectedText);
        game.waitUntil("the text " + text, [&] { return game.shows(text, &popUp); });

        if (dynamic_cast<VersionUpgradePopup*>(&popUp))
            return game.launch();
        const bool reloads = dynamic_cast<RpcErrorPopup*>(&popUp) != nullptr;
        EXPECT_EQ(reloads, !isStartUp);
        game.tap(*game.find("confirmButton", &popUp));
        game.waitUntil("the popup's end", [&] { return popUp.isDisposed(); });
    }

    /// A reply that the server applied but the game could not read takes the wins that it paid with it. Only an
    /// operation's account has periods to settle; a new player's has none, nor an account before its first login.
    bool losesWins() const { return isOperationRun() && (fault().fault.undecodable || fault().fault.serverTime); }

    std::ptrdiff_t settledPeriods()
    {
        const auto account = game.server().account();
        return std::ranges::count_if(account.progress->honour, [](const auto& period) { return period.settled; });
    }

    const Operation operation = isOperationRun() ? operationNamed(GetParam().operation) : Operation{};
    const std::vector<RoadStep> steps = stepsToWalk();
    const std::string ledgerOfAnUndisturbedWalk = ledgerAfter(stepsToWalk(), [this](Driver& game) {
        if (isOperationRun())
            installFor(game, operation);
    });
    Driver game;
    std::string step;
    std::map<std::string, int> sentInAttempt;
    std::set<std::string> struck;
    bool isResendDue = false;
    bool isLogin = false;
    bool isStartUp = false;
    std::size_t popupCount = 0;
    std::ptrdiff_t settledAtTheStrike = 0;
};

} // namespace

TEST_P(RequestFaults, PlayGoesOnAndNothingCountsTwice)
{
    for (const auto& report : fault().reports)
        game.errors.allow(report);
    if (fault().losesTheReply)
        game.errors.allow("Tried AllInOneLoginCommand in all ports");
    game.installArt();
    if (isOperationRun())
        installFor(game, operation);
    Scope listening;
    Debug::lineLogged.add(listening, [this](const std::string& line) { onLogLine(line); });
    game.betweenTurns = [this] { watchForPopups(); };

    walk(game, steps, [this](const std::string& stepName) { onAttempt(stepName); });

    // A walk that met no fault would prove nothing.
    EXPECT_GT(struck.size(), 0U) << "No request met the fault";
    EXPECT_EQ(ledger(game), ledgerOfAnUndisturbedWalk);
    EXPECT_EQ(popupCount, fault().popupText.empty() ? 0 : struck.size());
    fmt::print("tally: {} requests {}{}\n", struck.size(), isOperationRun() ? GetParam().operation + " " : "",
               fault().name);
}

INSTANTIATE_TEST_SUITE_P(Soak, RequestFaults, testing::ValuesIn(roadRuns()), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Operations, RequestFaults, testing::ValuesIn(operationRuns()),
                         testing::PrintToStringParamName());

} // namespace tarrowind
