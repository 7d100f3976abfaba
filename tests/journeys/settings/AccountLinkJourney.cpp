/*
 * Links a player's account to the phone's game services and checks each outcome: linked, in
 * conflict with another account, unavailable, or still waiting. Scripted game services take the
 * place of the phone's own, and each test sets their answer before it presses the button. A
 * successful link reloads the game, so the tests wait for the preloader and then the menu. The
 * outcome is read from the button's caption, the requests sent and the calls the services counted.
 */
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/features/settings/gameservices/LinkedAccountConflictPopUp.h"
#include "game/model/GameServicesModel.h"
#include "game/model/player/PlayerProfile.h"
#include "support/ScriptedGameServices.h"
#include "support/driver/Journey.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {
namespace {

using proto::ReqRepType;

/// A "mid" player whose phone has game services that the test steers.
struct AccountLink : JourneyOnEachScreen {
    // The hook has to be set before the game starts. It hands over the shared object, so a test
    // can still change its answer while the game runs.
    AccountLink()
    {
        services->answer = ScriptedGameServices::Answer::Succeed;
        game.preparePlatform = [this](Platform& platform) { platform.kits().gameServices = services; };
    }

    // Opens the settings first, so it is for the menu only. With the settings already open, tests
    // tap the button directly.
    void pressLink()
    {
        game.tap("button_settings");
        game.runFor(600);
        game.tap("linkDeviceButton");
        game.runFor(300);
    }

    std::string caption() { return game.named<Label>("linkDeviceButtonCaption").text(); }

    // Runs the game a little so that waiting events get posted, then counts the posts that contain
    // the event's name as quoted JSON.
    int usageEvents(const std::string& name)
    {
        game.runFor(500);
        return static_cast<int>(std::ranges::count_if(game.host().posts(), [&](const auto& post) {
            return post.body.find("\"eventName\":\"" + name + '"') != std::string::npos;
        }));
    }

    std::shared_ptr<ScriptedGameServices> services = std::make_shared<ScriptedGameServices>();
};

TEST_P(AccountLink, AnUnlinkedPlayerLinksThisAccountAndASecondPressSaysSo)
{
    game.start("mid");
    const auto logins = requestsOf(game, ReqRepType::AllInOneLogin).size();
    pressLink();
    game.waitForScene("PRELOADER");
    game.waitForScene("GAME_MENU");

    const auto allLogins = requestsOf(game, ReqRepType::AllInOneLogin);
    // The link makes the game log in exactly once more, and that login carries the game services'
    // id.
    ASSERT_EQ(allLogins.size(), logins + 1);
    EXPECT_EQ(allLogins.back().reqAllInOneLogin->googlePlayId, "G:secret");
    EXPECT_EQ(game.server().account().gameServiceId, "G:secret");
    EXPECT_EQ(usageEvents("game_center_logged_in"), 1);

    pressLink();
    EXPECT_EQ(caption(), "Already linked");
    EXPECT_FALSE(game.named<Button>("linkDeviceButton").isEnabled());
    screenshot("settings-linked");
    // The message is temporary: after this wait the usual caption is back.
    game.runFor(1100);
    EXPECT_EQ(caption(), "Link device");
    // The second press asked the server as well, instead of relying on what the game remembered.
    EXPECT_EQ(requestsOf(game, ReqRepType::LinkedAccountConflictCheck).size(), 2);
}

TEST_P(AccountLink, APlayerLinkedElsewhereChoosesBetweenTheTwoAccounts)
{
    // Another account already holds the id that the services will give, which causes the conflict.
    game.server().createAccount("all", "Zed", "G:secret");
    game.start("mid");
    pressLink();
    game.waitFor<LinkedAccountConflictPopUp>();
    game.runFor(600);
    EXPECT_EQ(game.named<Label>("localAccountButtonName").text(), "Ada");
    EXPECT_EQ(game.named<Label>("linkedAccountButtonName").text(), "Zed");
    screenshot("settings-conflict");

    game.tap("localAccountButton");
    game.runFor(600);
    // Keeping the local account signs out of the game services and forgets the id, so the next
    // press meets the same conflict again.
    EXPECT_EQ(services->count("signOut"), 1);
    EXPECT_EQ(game.get<GameServicesModel>().gameServiceId(), std::nullopt);
    EXPECT_EQ(game.profile().name(), "Ada");

    game.runFor(1000);
    game.tap("linkDeviceButton");
    game.waitFor<LinkedAccountConflictPopUp>();
    game.runFor(600);
    game.tap("linkedAccountButton");
    game.waitForScene("PRELOADER");
    game.waitForScene("GAME_MENU");
    EXPECT_EQ(game.profile().name(), "Zed");
    // Only the switch to the linked account counts as a login; the declined attempt reported none.
    EXPECT_EQ(usageEvents("game_center_logged_in"), 1);
}

TEST_P(AccountLink, WithoutGameServicesTheButtonSaysSoEachTime)
{
    services->supported = false;
    // Each of the two presses reports this error once.
    for (int press = 0; press < 2; ++press)
        game.errors.expect("Couldn't check for linked account conflicts");
    game.start("mid");
    pressLink();
    EXPECT_EQ(caption(), "Not available");
    game.runFor(1100);
    EXPECT_EQ(caption(), "Link device");
    game.tap("linkDeviceButton");
    game.runFor(300);
    EXPECT_EQ(caption(), "Not available");
    // Without game services there is no id to check, so the server isn't asked.
    EXPECT_TRUE(requestsOf(game, ReqRepType::LinkedAccountConflictCheck).empty());
}

TEST_P(AccountLink, ASecondRequestWhileOneWaitsForTheSignInIsLetGo)
{
    services->answer = ScriptedGameServices::Answer::Wait;
    game.start("mid");
    pressLink();
    // Past the time of a caption's message, with the sign-in still unanswered.
    game.runFor(1100);
    game.tap("linkDeviceButton");
    game.runFor(300);
    EXPECT_EQ(services->count("signIn"), 1);

    services->succeed();
    game.waitForScene("PRELOADER");
    game.waitForScene("GAME_MENU");
    // The one answer leads to one check, although the button was pressed twice.
    EXPECT_EQ(requestsOf(game, ReqRepType::LinkedAccountConflictCheck).size(), 1);
}

TEST_P(AccountLink, AnAttemptThatAReloadCutsOffDoesNotHoldBackTheNext)
{
    services->answer = ScriptedGameServices::Answer::Wait;
    game.start("mid");
    pressLink();
    // Reloads while the sign-in is still waiting; it never gets an answer in this test.
    forceReload(game);
    game.waitForScene("GAME_MENU");

    pressLink();
    // A second sign-in shows that the unanswered one no longer blocks the button.
    EXPECT_EQ(services->count("signIn"), 2);
}

INSTANTIATE_TEST_SUITE_P(, AccountLink, testing::Values("phone", "tablet"));

} // namespace
} // namespace tarrowind
