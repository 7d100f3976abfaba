/*
 * Feeds the game client configurations that are good, broken, oversized or out of reach, and
 * checks which gateway and ports it takes, what it shows the player and that a retry leads on to
 * the menu. Replies registered for the configuration's path are used up one per attempt, in order,
 * after which the host gives its own. The tests therefore line up the bad replies before the
 * launch and answer one popup for each. The last two tests start further servers, to play a file
 * host or game server that comes up late.
 */
#include "engine/ui/controls/TextInput.h"
#include "game/core/Constants.h"
#include "game/features/startup/ParseClientConfigAsyncTask.h"
#include "game/model/content/Localization.h"
#include "game/transfer/LocalStorage.h"
#include "game/ui/popups/VersionUpgradePopup.h"
#include "journeys/startup/StartUpFixture.h"
#include "platform/Lifecycle.h"
#include "platform/net/Network.h"
#include "proto/PlayerState.h"

namespace tarrowind {

namespace {
constexpr char CONFIG_PATH[] = "/clientconfig/clientConfig.json";
}

TEST_F(StartUp, AnUnknownVersionIsAskedToUpgradeAndSendsNoLogin)
{
    install();
    // No gateway in the host's configuration carries this version.
    game.settings.application.versionNumber = "0.9.0";

    game.launch();
    game.waitFor<VersionUpgradePopup>();
    // Goes on long enough for a login sent late to show among the requests.
    game.runFor(20'000);

    EXPECT_EQ(Constants::environment(), "none");
    EXPECT_THAT(game.server().requests(), testing::IsEmpty());
}

TEST_F(StartUp, TheFirstGatewayOfTheOverridingVersionWins)
{
    game.preparePlatform = [](Platform&) {
        LocalStorage::storeMessage(LocalStorage::PREF_CLIENT_VERSION_DEBUG_OVERRIDE, "2.5");
    };
    game.host().overrideHttp(CONFIG_PATH, 200, R"({"ports": [], "iOS": {"gateways": [
        {"version": "1.0.0", "environmentName": "old", "url": "127.0.0.2"},
        {"version": 2.50, "environmentName": "first", "url": "127.0.0.3"},
        {"version": "2.5", "environmentName": "second", "url": "127.0.0.4"}]}})");

    game.launch();
    game.waitForScene("PRELOADER");

    EXPECT_EQ(Constants::environment(), "first");
    EXPECT_EQ(Constants::host(), "127.0.0.3");
    EXPECT_THAT(Constants::serverPorts(), testing::ElementsAre(8080, 80));
}

TEST_F(StartUp, AMalformedConfigurationIsShownAndAskedForAgain)
{
    const std::string gateways = R"("iOS": {"gateways": [{"version": "1.0.0", "environmentName": "e", "url": "h"}]})";
    // In turn: no JSON at all, no section for this device, a gateway without a version, and ports
    // that are 0, 65536 or not a number. One bad port spoils the file even beside a good one.
    const std::string files[] = {
        "<html>",
        R"({"Android": {}})",
        R"({"iOS": {"gateways": [{"environmentName": "e", "url": "h"}]}})",
        R"({"ports": [80, 0], )" + gateways + "}",
        R"({"ports": [65536], )" + gateways + "}",
        R"({"ports": ["http"], )" + gateways + "}",
    };
    install();
    for (const auto& file : files) {
        game.host().overrideHttp(CONFIG_PATH, 200, file);
        game.errors.expect("Cannot parse config JSON. " + file);
    }

    game.launch();
    for (const auto& file : files) {
        EXPECT_EQ(game.waitFor<ErrorPopup>()->message(), file);
        answer("Server error");
    }
    game.waitForScene("GAME_MENU");
}

TEST_F(StartUp, AHugeMalformedConfigurationShowsTheStartOfItsFirstLineAndAnEndlessOneFails)
{
    std::string manyLines = "<html>\n";
    while (manyLines.size() < (64 << 10))
        manyLines += "<p>Not a configuration</p>\n";
    install();
    game.host().overrideHttp(CONFIG_PATH, 200, manyLines);
    game.host().overrideHttp(CONFIG_PATH, 200, std::string(64 << 10, 'x'));
    game.host().overrideHttp({.pathPrefix = CONFIG_PATH, .status = 200, .body = "{\"iOS\": ", .size = 1ULL << 30});
    game.errors.allow("Cannot parse config JSON. ");
    game.errors.expect("Unable to load config file The reply is larger than");

    game.launch();
    EXPECT_EQ(game.waitFor<ErrorPopup>()->message(), "<html>");
    answer("Server error");
    EXPECT_EQ(game.waitFor<ErrorPopup>()->message(), std::string(499, 'x') + "\u2026");
    answer("Server error");
    answer("No connection.");
    game.waitForScene("GAME_MENU");
    // The log must not carry a whole reply of 64 KB either.
    for (const auto& line : game.errors.log())
        EXPECT_LT(line.size(), 2000U) << line.substr(0, 100);
}

TEST_F(StartUp, AConfigurationBesideADeepFieldOrWithEndlessListsIsRefusedAndAskedForAgain)
{
    const std::string gateway = R"({"version": "1.0.0", "environmentName": "e", "url": "h"})";
    std::string gateways = gateway;
    // Starts from one gateway and adds `MAX_GATEWAYS` more, which is one too many. The ports below
    // are built the same way.
    for (std::size_t count = 1; count <= ParseClientConfigAsyncTask::MAX_GATEWAYS; ++count)
        gateways += ", " + gateway;
    std::string ports = "1";
    for (std::size_t count = 1; count <= ParseClientConfigAsyncTask::MAX_PORTS; ++count)
        ports += ", 1";
    // Balanced brackets, so only their depth speaks against the file.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::string files[] = {
        R"({"deep": )" + deep + R"(, "iOS": {"gateways": [)" + gateway + "]}}",
        R"({"iOS": {"gateways": [)" + gateways + "]}}",
        R"({"ports": [)" + ports + R"(], "iOS": {"gateways": [)" + gateway + "]}}",
    };
    install();
    for (const auto& file : files)
        game.host().overrideHttp(CONFIG_PATH, 200, file);
    // Far deeper, and so longer than any configuration.
    game.host().overrideHttp(CONFIG_PATH, 200, R"({"deep": )" + std::string(2'000'000, '[') + "]}");
    game.errors.allow("Cannot parse config JSON. ");
    game.errors.expect("Unable to load config file The reply is larger than");

    game.launch();
    // The first three replies are loaded and refused by the parser. The fourth fails by its size
    // before it is parsed, hence the other popup and a count of 3 at the end.
    for (int refused = 0; refused < 3; ++refused)
        answer("Server error");
    answer("No connection.");
    game.waitForScene("GAME_MENU");
    EXPECT_EQ(game.errors.linesWith("Cannot parse config JSON. "), 3);
}

// As many gateways and ports as a configuration may name, every port taking the login and never answering: the player
// is asked within a minute of the launch, and the Retry goes on from the next port.
TEST_F(StartUp, AConfigurationAtItsBoundsWhosePortsNeverAnswerAsksWithinAMinute)
{
    std::string gateways;
    for (std::size_t other = 1; other < ParseClientConfigAsyncTask::MAX_GATEWAYS; ++other)
        gateways += R"({"version": "0.)" + std::to_string(other) + R"(", "environmentName": "old", "url": "h"}, )";
    // The matching gateway comes last, so the search has to go through the whole list.
    gateways += R"({"version": "1.0.0", "environmentName": "dev", "url": "127.0.0.1"})";
    // Every entry is the host's real port, so each attempt does reach a server and waits there for
    // an answer.
    std::string ports = std::to_string(game.host().port());
    for (std::size_t port = 1; port < ParseClientConfigAsyncTask::MAX_PORTS; ++port)
        ports += ", " + std::to_string(game.host().port());
    game.host().overrideHttp(CONFIG_PATH, 200,
                             R"({"iOS": {"gateways": [)" + gateways + R"(]}, "ports": [)" + ports + "]}");
    install();
    // As many as are tried before the player is asked.
    constexpr int SILENT = 4;
    game.addFault({.operation = proto::ReqRepType::AllInOneLogin, .times = SILENT, .drop = true});
    game.errors.allow("request timeout for");
    game.errors.allow("Tried AllInOneLoginCommand for");

    game.launch();
    EXPECT_EQ(game.waitFor<ErrorPopup>(60'000)->title(), Localization::getText("noInternetPopupTitle"));
    EXPECT_EQ(Constants::gateways().size(), ParseClientConfigAsyncTask::MAX_GATEWAYS);
    EXPECT_EQ(Constants::serverPorts().size(), ParseClientConfigAsyncTask::MAX_PORTS);
    // Just four of the ports are tried before the player is asked. The fault is then used up, and
    // the login after the retry gets its answer.
    EXPECT_EQ(loginCount(), std::size_t(SILENT));
    answer(Localization::getText("noInternetPopupTitle"));
    game.waitForScene("GAME_MENU");
}

static std::string configurationFor(int port)
{
    return R"({"iOS": {"gateways": [{"version": "1.0.0", "environmentName": "dev", "url": "127.0.0.1"}]}, "ports": [)" +
           std::to_string(port) + "]}";
}

TEST_F(StartUp, AnUnreachableHostIsShownOnReturnAndRetried)
{
    install();
    // A port that was free a moment ago.
    devserver::DevServerOptions options;
    {
        // The server ends with this block, which frees its port. Its address is kept, and the port
        // is read from behind the last colon.
        const devserver::DevServer gone;
        game.settings.fileHost = gone.httpUrl();
        options.httpPort = std::stoi(gone.httpUrl().substr(gone.httpUrl().rfind(':') + 1));
    }
    game.errors.expect("Unable to load config file");
    game.launch();
    // While the game is in the background the failure must not open a popup. It appears once the
    // game is active again.
    game.platform().lifecycle().setActive(false);
    game.runFor(10'000);
    EXPECT_FALSE(game.find<ErrorPopup>());
    game.platform().lifecycle().setActive(true);

    // The file host that comes up points to the game server that was there all along.
    devserver::DevServer host(options);
    host.overrideHttp(CONFIG_PATH, 200, configurationFor(game.host().port()));
    answer(Localization::getText("noInternetPopupTitle"));
    game.waitForScene("GAME_MENU");
}

TEST_F(StartUp, AGameServerThatIsDownIsRetriedOnceItIsUp)
{
    game.installArt();
    // The temporary server is gone by the end of this statement, so connections to its port are
    // refused.
    const int port = devserver::DevServer().port();
    game.host().overrideHttp(CONFIG_PATH, 200, configurationFor(port));
    game.errors.expect("Socket IO Error: Connection refused");
    game.launch();
    game.tap(*game.waitFor<TextInput>());
    game.type("Ada");
    game.tap("START");
    game.waitFor<ErrorPopup>();

    devserver::DevServer server({.port = port});
    // The game now talks to this server instead of the fixture's host, so the check for an idle
    // peer has to ask this one.
    game.platform().network().setPeerIdleCheck([&] { return server.isIdle(); });
    answer(Localization::getText("noInternetPopupTitle"));
    game.waitForScene("GAME_MENU");

    // The name was typed before the first login failed and must reach the server with the retry.
    EXPECT_EQ(server.game().playerState().profile->name, "Ada");
    // The idle check refers to `server`, which is destroyed at the end of this body, before the
    // fixture. The game has to stop first.
    game.quit();
}

} // namespace tarrowind
