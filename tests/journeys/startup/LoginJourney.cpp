/*
 * Starts the game on a scripted device and server and plays the way to the first scene: giving a
 * name, signing in, and meeting refused, broken or oversized replies. A test first sets the
 * device, the stored account, the faults and the log lines it expects, and launches after that,
 * since the start meets them right away. A fault is spent by the requests it was added for, so a
 * tap on Retry repeats the request and gets past it. The outcome is read from the screen, the
 * player's profile, the log and the requests sent.
 */
#include "base/Unicode.h"
#include "engine/display/DisplayEngine.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ImageLoader.h"
#include "engine/ui/controls/TextInput.h"
#include "game/core/Constants.h"
#include "game/features/startup/FirstStartEnterNamePopup.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/rpc/RequestManager.h"
#include "game/transfer/LocalStorage.h"
#include "game/ui/popups/VersionUpgradePopup.h"
#include "game/utils/DeviceHelper.h"
#include "journeys/startup/StartUpFixture.h"
#include "platform/Lifecycle.h"
#include "platform/Loop.h"
#include "platform/kits/PhoneKits.h"
#include "support/ScriptedGameServices.h"
#include "support/driver/ScreenReading.h"

namespace tarrowind {

using proto::ReqRepType;

namespace {

// Installs the art but no account, so that a launch stops at the popup that asks for a name.
struct FirstStart : StartUp {
    FirstStart()
    {
        game.installArt();
        // Looks services up when called and passes on the very object that the test holds, so what
        // a test sets there before the launch, such as signedIn, is what the game finds.
        game.preparePlatform = [this](Platform& platform) { platform.kits().gameServices = services; };
    }

    bool isEnabled(const std::string& name) { return game.named<Button>(name).isEnabled(); }

    void typeName(const std::string& name)
    {
        game.tap("nameInput");
        game.type(name);
    }

    std::shared_ptr<ScriptedGameServices> services = std::make_shared<ScriptedGameServices>();
};

} // namespace

TEST_F(FirstStart, TheNameIsTrimmedCutAndSentOnce)
{
    game.settings.device.language = "en-GB";
    game.launch();
    // Spaces alone trim down to no name at all, so Enter must not start the game and the button
    // stays disabled.
    typeName("  ");
    game.platform().input().sendKey(Key::Enter);
    EXPECT_FALSE(isEnabled("localStart"));

    game.type("Ada of the Old Tower");
    game.platform().input().sendKey(Key::Enter);
    game.waitForScene("GAME_MENU");
    // The second start adds the second sync, which is read below.
    game.restart();

    // Of the twenty characters typed, the first thirteen are left, with none of the spaces typed
    // before them.
    EXPECT_EQ(game.profile().name(), "Ada of the Ol");
    const auto syncs = requestsOf(game, ReqRepType::SyncPlayer);
    EXPECT_EQ(syncs.at(0).reqSyncPlayer->langId, "en-gb");
    // The first sync has already given the server the name, so the next one leaves the field
    // unset.
    EXPECT_EQ(syncs.at(1).reqSyncPlayer->username, std::nullopt);
    // The key stored on the device must not appear in any log line.
    EXPECT_EQ(game.errors.linesWith(LocalStorage::retrievePermanentMessage(Constants::KEY_CINTA).value()), 0);
}

TEST_F(FirstStart, GameServicesGiveTheNameAndTheirIdIsNeverLogged)
{
    useAnIPhone();
    services->signedIn = true;

    game.launch();
    game.tap("gameServicesStart");
    game.waitForScene("GAME_MENU");

    EXPECT_EQ(game.profile().name(), "Grace");
    // Compares the whole request, so any other field that was filled in would fail the test as
    // well as a wrong id.
    EXPECT_EQ(*requestsOf(game, ReqRepType::AllInOneLogin).at(0).reqAllInOneLogin,
              proto::ReqAllInOneLogin{.gameCenterId = "G:secret"});
    EXPECT_EQ(game.errors.linesWith("G:secret"), 0);
    EXPECT_FALSE(game.find<FirstStartEnterNamePopup>());
}

TEST_F(FirstStart, ASignInWithoutAPlayerFailsAndALateOneIsIgnored)
{
    // Takes the player out of the services and keeps it for the second half, so that this sign-in
    // succeeds with nobody to start as.
    const auto player = std::exchange(services->current, std::nullopt);
    game.launch();
    typeName("Ada");
    game.tap("gameServicesStart");
    services->succeed();
    // Stops while the failure still holds both buttons back, although a name has been typed; they
    // come back a little later.
    game.runFor(1900);
    EXPECT_FALSE(isEnabled("localStart") || isEnabled("gameServicesStart"));
    EXPECT_EQ(loginCount(), 0);

    // Signed out again, the services leave the next sign-in open until succeed() is called. The
    // local start overtakes it, so the late answer must neither log in a second time nor replace
    // the name Ada.
    services->signedIn = false;
    services->current = player;
    game.tap("gameServicesStart");
    game.tap("localStart");
    services->succeed();
    game.waitForScene("GAME_MENU");

    EXPECT_EQ(loginCount(), 1);
    EXPECT_EQ(game.profile().name(), "Ada");
}

TEST_F(FirstStart, ANameWhoseSyncIsRefusedIsSentAgainAtTheNextStart)
{
    // Refuses only the first sync: the login before it went through, so the account exists while
    // its name has not been accepted.
    game.addFault(
        {.operation = ReqRepType::SyncPlayer, .proxyStatus = proto::ProxyStatus::PROXY_CLIENT_VERSION_TOO_LOW});
    game.launch();
    typeName("Bea");
    game.tap("localStart");
    game.waitFor<VersionUpgradePopup>();
    game.quit();

    game.restart();
    EXPECT_EQ(game.profile().name(), "Bea");
    game.restart();
    const auto syncs = requestsOf(game, ReqRepType::SyncPlayer);
    // One sync for each start: the refused one, the one that repeats the name, and one without it,
    // as the name has arrived by then. The later at() calls rely on this count.
    ASSERT_EQ(syncs.size(), 3U);
    EXPECT_EQ(syncs.at(1).reqSyncPlayer->username, "Bea");
    EXPECT_EQ(syncs.at(2).reqSyncPlayer->username, std::nullopt);
}

TEST_F(FirstStart, ATransferredKeyIsKeptUntilANewAccountReplacesIt)
{
    game.installAccount("mid");
    game.server().retireKey();
    game.launch();
    // Read before the popup is answered, to compare with what is stored once a new name has been
    // typed.
    const auto oldKey = LocalStorage::retrievePermanentMessage(Constants::KEY_CINTA);

    game.waitFor("Account active in another device");
    game.tap("CONFIRM");
    typeName("Bea");
    // Confirming and typing a name must leave the old key in place, as no new account exists until
    // the local start is tapped.
    EXPECT_EQ(LocalStorage::retrievePermanentMessage(Constants::KEY_CINTA), oldKey);
    game.tap("localStart");
    game.waitForScene("GAME_MENU");
    // A fresh start has only what the device stored to go by, so finding Bea again shows that the
    // new account's key took the old one's place.
    game.restart();

    EXPECT_EQ(game.profile().name(), "Bea");
}

TEST_F(StartUp, MaintenanceShowsItsTextAndIsRetried)
{
    install();
    // Hits a single login, so the one sent by Retry is answered normally.
    game.addFault(
        {.operation = ReqRepType::AllInOneLogin, .proxyStatus = proto::ProxyStatus::PROXY_SERVER_UNDER_MAINTENANCE});
    game.host().overrideHttp("/clientconfig/maintenance.txt", 200, "Back at noon");

    game.launch();
    game.waitFor("Back at noon");
    game.runFor(500);
    game.tap("Retry");
    game.waitForScene("GAME_MENU");
}

TEST_F(StartUp, RepliesThatNobodyAskedForAreDropped)
{
    install();
    // Those that come while the next request is already under way make it go again.
    game.errors.allow("Server closed connection for");
    game.addFault({.operation = ReqRepType::AllInOneLogin, .unasked = 4 << 20});
    game.launch();
    game.waitForScene("GAME_MENU");
    // How many lines the unasked replies are logged in is not fixed, so one is enough.
    EXPECT_GE(game.errors.linesWith("replies that answer no request"), 1);
    game.expectInSyncWithServer();
}

TEST_F(StartUp, ASyncReplyThatCannotBeAppliedOrDecodedOrThatHasAnAbsurdClockIsAskedForAgain)
{
    install();
    // All three faults wait for the same kind of request and are spent one by one in this order,
    // which the loop below follows: the first sync and its first two retries fail, and the third
    // retry gets through.
    game.addFault({.operation = ReqRepType::SyncPlayer, .unreadable = true});
    game.addFault({.operation = ReqRepType::SyncPlayer, .undecodable = true});
    game.addFault({.operation = ReqRepType::SyncPlayer, .serverTime = 1'286'101'374'000'000});
    game.errors.expect("Cannot apply server response for SyncPlayerCommand");
    game.errors.expect("Cannot decode server response for SyncPlayerCommand");
    game.errors.expect("Socket reply error");
    game.errors.expect("Impossible server time 1286101374000000 for SyncPlayerCommand");

    // The player reads the game's own apology in the player's language; what was wrong goes to the log.
    game.settings.device.language = "ja";

    game.launch();
    for (const char* kind : {"Cannot apply", "Cannot decode", "Impossible server time"}) {
        const auto popup = game.waitFor<ErrorPopup>();
        EXPECT_EQ(popup->title(), "サーバーエラー") << kind;
        EXPECT_EQ(popup->message(), "サーバー側で問題が発生しました。もう一度お試しください。") << kind;
        EXPECT_EQ(game.errors.linesWith(kind), 1);
        if (kind == std::string_view("Cannot apply")) {
            game.runFor(600);
            readScreen(game, "sync-refused-ja", {"serverError", "serverErrorMessage"});
        }
        game.tap("再試行");
        // Without this wait the next turn could find the old popup, still closing, and take it for
        // the one of the next fault.
        game.waitUntil("the popup to close", [&] { return popup->isDisposed(); });
    }
    game.waitForScene("GAME_MENU");
    game.expectInSyncWithServer();
}

TEST_F(StartUp, AStateThatHoldsMoreThanAPlayerCanIsRefusedKeepingNothingOfTheReplyAndAskedForAgain)
{
    install();
    proto::PlayerStateTO stored;
    game.server().editAccount([&](proto::StoredAccount& account) {
        // Kept so that the account can be mended later with exactly the state it had.
        stored = *account.progress->state;
        // Within what the schema lets a list hold, past what the content leaves room for.
        account.progress->state->profile->tarotIds = proto::List<proto::Text>(200, "theFool");
    });
    game.errors.expect(
        "Cannot apply server response for SyncPlayerCommand: The player's state holds 200 unlocked tarot cards");

    game.launch();
    const auto popup = game.waitFor<ErrorPopup>();
    EXPECT_EQ(popup->title(), "Server error");
    // The file that kept content goes to, named after the client's version. A refusal must come
    // before it is written.
    const auto cache = storage() / ("1818-" + Constants::CLIENT_APP_VERSION());
    EXPECT_FALSE(std::filesystem::exists(cache)) << "the content of the refused reply";
    EXPECT_EQ(AccountManager::instance().player(), nullptr);

    // Mended, the server answers the request sent again afresh.
    game.server().editAccount([&](proto::StoredAccount& account) {
        *account.progress->state = stored;
        account.lastRequest.clear();
    });
    game.tap("Retry");
    game.waitForScene("GAME_MENU");
    EXPECT_TRUE(std::filesystem::exists(cache));
    game.expectInSyncWithServer();

    // At the next start the sync brings no content, as the kept one is the newest: the state is refused alike.
    game.quit();
    game.server().editAccount([&](proto::StoredAccount& account) {
        account.progress->state->profile->tarotIds = proto::List<proto::Text>(200, "theFool");
    });
    game.errors.expect(
        "Cannot apply server response for SyncPlayerCommand: The player's state holds 200 unlocked tarot cards");
    game.launch();
    EXPECT_EQ(game.waitFor<ErrorPopup>()->title(), "Server error");
    EXPECT_EQ(AccountManager::instance().player(), nullptr);
    // This time the file stays, since it was kept by the earlier sync that was accepted.
    EXPECT_TRUE(std::filesystem::exists(cache));
}

TEST_F(StartUp, ALongMaintenanceOrErrorTextIsCutAndAnEndlessOneIsNotAwaited)
{
    constexpr auto MAINTENANCE = proto::ProxyStatus::PROXY_SERVER_UNDER_MAINTENANCE;
    constexpr char TEXT_PATH[] = "/clientconfig/maintenance.txt";
    install();
    game.addFault({.operation = ReqRepType::AllInOneLogin, .times = 2, .proxyStatus = MAINTENANCE});
    // Exactly at the limit, so this text is still loaded, and is then cut for the popup.
    game.host().overrideHttp(TEXT_PATH, 200, std::string(RequestManager::MAX_MAINTENANCE_TEXT_BYTES, 'm'));
    // Announces 64 << 20, or 67,108,864, bytes but sends one. The announced size alone must have
    // it refused, and the game's own maintenance text is shown in its place.
    game.host().overrideHttp({.pathPrefix = TEXT_PATH, .status = 200, .body = "m", .size = 64 << 20});
    game.addFault({.operation = ReqRepType::SyncPlayer,
                   .serverStatus = proto::ServerStatus::SERVER_ERROR,
                   .messageToDisplay = std::string(64 << 10, 'e')});
    game.errors.expect("Failed to load maintenance message The reply is larger than");
    game.errors.expect("server error for request SyncPlayerCommand");

    game.launch();
    // The popups in the order of the faults: two for the maintenance logins, then one for the
    // sync. A cut text is 499 characters and an ellipsis, 500 in all.
    for (const std::string& message : {std::string(499, 'm') + "\u2026",
                                       std::string("We are currently under maintenance.\nThis should not take too "
                                                   "long, thank you for your patience!"),
                                       std::string(499, 'e') + "\u2026"}) {
        const auto popup = game.waitFor<ErrorPopup>();
        EXPECT_EQ(popup->message(), message);
        game.tap("Retry");
        game.waitUntil("the popup to close", [&] { return popup->isDisposed(); });
    }
    game.waitForScene("GAME_MENU");
    // The long texts must not reach the log whole either: the sync's message alone has 65,536
    // characters.
    for (const auto& line : game.errors.log())
        EXPECT_LT(line.size(), 2000U) << line.substr(0, 100);
}

TEST_F(StartUp, AnHourInTheBackgroundOffersAReload)
{
    const auto stayAway = [&](double duration) {
        game.platform().lifecycle().setActive(false);
        // The display has to stand still for as long as the game is inactive.
        EXPECT_FALSE(DisplayEngine::current().isStarted());
        game.skipTime(duration);
        game.platform().lifecycle().setActive(true);
        game.runFor(1000);
    };
    install();
    game.launch();
    game.waitForScene("PRELOADER");
    // Two hours away in the middle of a start offer no reload: the start simply runs on to the
    // menu.
    stayAway(2 * Constants::ONE_HOUR_IN_MILLISECONDS);
    game.waitForScene("GAME_MENU");
    // One second short of the hour, so no popup may come; the reload below stays away one
    // millisecond longer than the hour.
    stayAway(Constants::ONE_HOUR_IN_MILLISECONDS - 1000);
    EXPECT_FALSE(game.find<ErrorPopup>());

    const auto reload = [&] {
        stayAway(Constants::ONE_HOUR_IN_MILLISECONDS + 1);
        answer("Welcome back", "Reload");
        game.waitForScene("PRELOADER");
        game.waitForScene("GAME_MENU");
        game.runFor(10'000);
        return liveObjectsByClass();
    };
    const auto objects = reload();
    // The first reload gives the count of live objects by class, and the second must end with the
    // same, or each reload would leave objects behind.
    EXPECT_EQ(reload(), objects);
    // One login for the launch and one for each reload, so the absence during the preloader caused
    // none.
    EXPECT_EQ(loginCount(), 3);
    game.expectInSyncWithServer();
}

namespace {

/// A newcomer on a desktop, whose game services are missing.
struct FirstStartOnEachScreen : JourneyOnEachScreen {
    bool isEnabled(const std::string& name) { return game.named<Button>(name).isEnabled(); }
};

} // namespace

TEST_P(FirstStartOnEachScreen, ShowsWhatANewcomerNeeds)
{
    game.installArt();
    game.launch();
    game.waitFor<FirstStartEnterNamePopup>();
    game.runFor(1000);
    // The sky behind the popup fills the screen, whatever its shape.
    const auto& backdrop = game.named<ImageLoader>("firstStartBackdrop");
    ASSERT_TRUE(backdrop.isLoaded());
    EXPECT_GE(backdrop.width(), DeviceHelper::gameWidth());
    EXPECT_GE(backdrop.height(), DeviceHelper::gameHeight());
    // The name field has the keyboard from the start, and shows its caret.
    EXPECT_TRUE(game.named<TextInput>("nameInput").hasFocus());
    screenshot("first-start");
    game.type("Ada");
    EXPECT_EQ(game.named<TextInput>("nameInput").text(), "Ada");

    // Without game services the button says why it cannot sign in, and the local account stays open.
    game.tap("gameServicesStart");
    const auto notice = game.waitFor<ErrorPopup>();
    EXPECT_EQ(notice->title(), "Not available here");
    game.runFor(500);
    screenshot("first-start-no-services");
    game.tap("confirmButton");
    // Outlasts the pause in which a failed sign-in keeps the buttons disabled.
    game.runFor(2500);
    EXPECT_TRUE(isEnabled("localStart"));
    game.tap("localStart");
    game.waitForScene("GAME_MENU");
    EXPECT_EQ(game.profile().name(), "Ada");
}

INSTANTIATE_TEST_SUITE_P(, FirstStartOnEachScreen, EACH_SCREEN);

namespace {

/// A newcomer whose device speaks a language of the game's own.
struct FirstStartInALanguage : Journey, testing::WithParamInterface<std::pair<std::string, std::vector<std::string>>> {
    // The parameter pairs a language with words that must stay on one line. The language has to be
    // set before the launch.
    FirstStartInALanguage() { game.settings.device.language = GetParam().first; }
};

} // namespace

TEST_P(FirstStartInALanguage, BreaksItsLinesByTheLanguagesRules)
{
    game.installArt();
    game.launch();
    game.waitFor<FirstStartEnterNamePopup>();
    game.runFor(1000);
    game.screenshot("first-start-" + GetParam().first);
    for (const std::string& word : GetParam().second) {
        const auto blocks = game.findAll<TextBlock>();
        const auto block = std::ranges::find_if(
            blocks, [&](const auto& each) { return each->text().find(word) != std::string::npos; });
        ASSERT_NE(block, blocks.end()) << word;
        const std::string text = (*block)->text();
        const std::size_t start = text.find(word);
        // The byte offset of the word's last character. For a word of two characters with three
        // bytes each, it is start + 6 - 3, so start + 3.
        const std::size_t last = start + word.size() - substring(word, characterCount(word) - 1).size();
        // Laid out as on the screen, at every width that the word fits in with a stop after it.
        const TextFormat& format = (*block)->runs().front().format;
        // The extra font size leaves room for the stop; any narrower and a break inside the word
        // could not be helped.
        const double narrowest = TextLayout({{word, format}}, ParagraphStyle{}).width() + format.size;
        std::vector<double> brokenAt;
        for (double width = (*block)->style().width.value_or(400); width > narrowest; width -= 2) {
            ParagraphStyle style = (*block)->style();
            style.width = width;
            const TextLayout layout((*block)->runs(), style);
            // Carets at different heights stand on different lines, so the word was split. Widths
            // are collected rather than failed one by one, to report them together.
            if (layout.caretBounds(start).y != layout.caretBounds(last).y)
                brokenAt.push_back(width);
        }
        EXPECT_THAT(brokenAt, testing::IsEmpty()) << word << " is broken at these widths";
    }
}

using Words = std::pair<std::string, std::vector<std::string>>;
INSTANTIATE_TEST_SUITE_P(, FirstStartInALanguage,
                         testing::Values(Words{"ko", {"클라우드에", "복원하세요"}}, Words{"zh-CN", {"保存"}},
                                         Words{"ja", {"クラウドに"}}),
                         [](const auto& info) {
                             std::string name = info.param.first;
                             // GoogleTest takes only letters, digits and underscores in a test
                             // name, so zh-CN becomes zhCN.
                             std::erase(name, '-');
                             return name;
                         });

} // namespace tarrowind
