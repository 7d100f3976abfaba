#include "base/Owner.h"
#include "game/core/Debug.h"
#include "game/model/content/Localization.h"
#include "game/ui/popups/ErrorPopup.h"
#include "platform/Loop.h"
#include "support/driver/Journey.h"

#include <fmt/format.h>

namespace tarrowind {

namespace {

using proto::ReqRepType;

/// More than a minute of re-sends could use.
constexpr int EVERY_TIME = 1000;
constexpr double MINUTE = 60'000;

/// A server that takes a request and never answers it whole.
struct Silence {
    std::string name;
    devserver::Fault fault;
    /// The command that meets it, as the log names it.
    std::string command;
    /// How many ports the configuration names, each of them the server's.
    std::size_t ports = 1;
    /// The fault meets a request of the game menu, which the player makes by opening the leaderboards.
    bool isInPlay = false;
};

void PrintTo(const Silence& silence, std::ostream* out)
{
    *out << silence.name;
}

const Silence SILENCES[] = {
    {"ALoginReplyThatTrickles",
     {.operation = ReqRepType::AllInOneLogin, .times = EVERY_TIME, .trickle = 9000},
     "AllInOneLoginCommand"},
    {"ALoginReplyThatTricklesOnEachOfFourPorts",
     {.operation = ReqRepType::AllInOneLogin, .times = EVERY_TIME, .trickle = 9000},
     "AllInOneLoginCommand",
     4},
    {"ASyncThatIsNeverAnswered",
     {.operation = ReqRepType::SyncPlayer, .times = EVERY_TIME, .drop = true},
     "SyncPlayerCommand"},
    {"ASyncThatIsHungUpOnEachTime",
     {.operation = ReqRepType::SyncPlayer, .times = EVERY_TIME, .close = true},
     "SyncPlayerCommand"},
    {"ARequestInPlayThatIsNeverAnswered",
     {.operation = ReqRepType::AuditChange, .times = EVERY_TIME, .drop = true},
     "AuditChangeCommand",
     1,
     true},
};

struct SilentServer : Journey, testing::WithParamInterface<Silence> {
    SilentServer()
    {
        for (const char* report : {"request timeout for", "Server closed connection for", "Tried AllInOneLoginCommand",
                                   "No whole reply for"})
            game.errors.allow(report);
        game.installAccount("mid");
        game.installArt();
    }

    void nameEveryPort()
    {
        std::string ports = std::to_string(game.host().port());
        for (std::size_t more = 1; more < GetParam().ports; ++more)
            ports += ", " + std::to_string(game.host().port());
        game.host().overrideHttp(
            "/clientconfig/clientConfig.json", 200,
            R"({"iOS": {"gateways": [{"version": "1.0.0", "environmentName": "dev", "url": "127.0.0.1"}]}, "ports": [)" +
                ports + "]}");
    }
};

} // namespace

TEST_P(SilentServer, AsksThePlayerWithinAMinuteAndRetryGoesOn)
{
    const Silence& silence = GetParam();
    if (silence.ports > 1)
        nameEveryPort();
    game.addFault(silence.fault);
    std::optional<double> firstSent;
    std::optional<double> asked;
    Scope listening;
    Debug::lineLogged.add(listening, [&](const std::string& line) {
        if (!firstSent && line.starts_with("sending request " + silence.command))
            firstSent = game.loop().now();
        if (firstSent && !asked && line.starts_with("Adding popup ErrorPopup"))
            asked = game.loop().now();
    });

    game.launch();
    if (silence.isInPlay) {
        game.waitForScene("GAME_MENU");
        game.tap("button_leaderboard");
    }
    const auto popup = game.waitFor<ErrorPopup>(3 * MINUTE);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(firstSent && asked);
    EXPECT_LE(*asked - *firstSent, MINUTE);
    EXPECT_EQ(popup->title(), Localization::getText("noInternetPopupTitle"));
    game.runFor(1000);
    EXPECT_FALSE(popup->isDisposed()) << "the player answers it";

    // The server mends, and the Retry takes up the request where it stood, with the requests behind it.
    game.server().restart(false);
    game.tap("Retry");
    if (silence.isInPlay)
        game.waitFor("leaderBoardTabs");
    else
        game.waitForScene("GAME_MENU");
    game.expectInSyncWithServer();
    EXPECT_LT(game.longestPause().work, 1500);
}

INSTANTIATE_TEST_SUITE_P(, SilentServer, testing::ValuesIn(SILENCES), testing::PrintToStringParamName());

} // namespace tarrowind
