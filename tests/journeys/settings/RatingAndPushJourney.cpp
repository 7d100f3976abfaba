/*
 * Plays the rating prompt and the push registration through the running game, with recording kits
 * in place of a device's own. The fixtures hand their kit over through game.preparePlatform, which
 * must be set before game.start. The tests then judge by the calls the kit recorded, by what
 * LocalStorage holds and by what the server kept. Days pass by skipping the clock, and a restart
 * stands for the player's next visit.
 */
#include "base/Numbers.h"
#include "devserver/GameServer.h"
#include "game/features/settings/rating/AppRatingPopUp.h"
#include "game/model/AppRatingModel.h"
#include "game/model/PushNotificationModel.h"
#include "game/transfer/LocalStorage.h"
#include "journeys/battle/road/RoadFixture.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Timers.h"
#include "platform/kits/PhoneKits.h"
#include "support/FakeKits.h"
#include "support/driver/Journey.h"

namespace tarrowind {

namespace {

constexpr double DAY = AppRatingModel::DAY;

// NAN stands for a time that was never stored. EXPECT_NEAR fails on NAN, so a missing time cannot
// pass for a right one.
double nextPrompt()
{
    const auto stored = LocalStorage::retrieveMessage(AppRatingModel::NEXT_RATE_PROMPT_TIME);
    return stored ? parseNumber(*stored) : NAN;
}

struct Rating : JourneyOnEachScreen {
    Rating()
    {
        // The test keeps its own share of the kit, so it can change the kit's answers and read its
        // calls while the game uses it.
        game.preparePlatform = [this](Platform& platform) { platform.kits().appRating = kit; };
    }

    /// A new start after that much time.
    void comeBackAfter(double duration)
    {
        // The clock moves first, so that the new start already sees the later time.
        game.skipTime(duration);
        game.restart();
    }

    std::shared_ptr<RecordingAppRatingKit> kit = std::make_shared<RecordingAppRatingKit>();
};

} // namespace

TEST_P(Rating, AsksThreeDaysAfterInstallationAndOpensTheStore)
{
    game.start("mid");
    EXPECT_THAT(kit->calls, testing::ElementsAre("prompts only when asked"));
    // Set once, when the game started up, on the device's clock.
    EXPECT_NEAR(nextPrompt(), deviceTime() + 3 * DAY, 5000);
    const double due = nextPrompt();

    // Comes back a minute before the prompt is due. The 120 seconds skipped next then land about a
    // minute after it.
    comeBackAfter(due - deviceTime() - 60'000);
    EXPECT_FALSE(game.find<AppRatingPopUp>());

    comeBackAfter(120'000);
    game.waitFor<AppRatingPopUp>();
    game.runFor(1200);
    screenshot("rating");
    game.tap("rateButton");
    game.waitUntilGone<AppRatingPopUp>();
    EXPECT_EQ(kit->calls.back(), "rating page");
    EXPECT_NEAR(nextPrompt(), deviceTime() + 31 * DAY, 1000);
    EXPECT_EQ(usageEvents(game, "rate_popup_showed").size(), 1u);
}

TEST_P(Rating, LaterWaitsTheContentsDaysAndCloseThreeWithTheSameEvent)
{
    game.start("mid");
    // The extra second puts the return just past the due time.
    comeBackAfter(3 * DAY + 1000);
    game.tap("remindButton");
    game.waitUntilGone<AppRatingPopUp>();
    EXPECT_NEAR(nextPrompt(), deviceTime() + 3 * DAY, 1000);

    comeBackAfter(3 * DAY + 1000);
    game.tap("closeButton");
    game.waitUntilGone<AppRatingPopUp>();
    EXPECT_NEAR(nextPrompt(), deviceTime() + 3 * DAY, 1000);
    EXPECT_EQ(usageEvents(game, "rate_popup_later_clicked").size(), 2u);
    // Neither way of putting it off may lead to the store.
    EXPECT_EQ(std::ranges::count(kit->calls, "rating page"), 0);
}

TEST_P(Rating, AnUnreadableTimeCountsAsAFreshInstallation)
{
    game.start("mid");
    LocalStorage::storeMessage(AppRatingModel::NEXT_RATE_PROMPT_TIME, "soon");
    game.restart();
    EXPECT_NEAR(nextPrompt(), deviceTime() + 3 * DAY, 5000);
    comeBackAfter(3 * DAY + 1000);
    EXPECT_TRUE(game.waitFor<AppRatingPopUp>());
}

TEST_P(Rating, ADeviceWithoutAStoreIsNeverAsked)
{
    // Must be set before the start. The 40 days that follow are longer than both waits seen above,
    // 3 and 31 days.
    kit->supported = false;
    game.start("mid");
    comeBackAfter(40 * DAY);
    game.runFor(2000);
    EXPECT_FALSE(game.find<AppRatingPopUp>());
    EXPECT_TRUE(std::isnan(nextPrompt()));
    EXPECT_TRUE(kit->calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, Rating, testing::Values("phone", "tablet"));

struct Push : Journey {
    Push()
    {
        game.settings.device.manufacturer = "Android";
        game.errors.allow("Attribution is not supported");
        game.preparePlatform = [this](Platform& platform) { platform.kits().push = kit; };
        // Members are initialised before the constructor's body runs, so the kit already exists
        // here.
        kit->token = "device-token-1";
    }

    std::shared_ptr<RecordingPushKit> kit = std::make_shared<RecordingPushKit>();
};

TEST_F(Push, AnAndroidDevelopmentBuildGivesTheServerItsTokenWithDeviceType10)
{
    game.start("mid");
    game.runFor(8000);
    const auto kept = game.server().account().pushRegistrations;
    // Stops the test on an empty list, as kept[0] is read next.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].deviceToken, "device-token-1");
    EXPECT_EQ(kept[0].deviceType, 10);
    EXPECT_EQ(LocalStorage::retrieveMessage(PushNotificationModel::PUSH_NOTIFICATION_REQUEST_STORAGE_KEY), "true");
    EXPECT_EQ(game.errors.linesWith("device-token-1"), 0) << "The token is never logged";

    // Refused by the player: a later start does not ask again.
    kit->calls.clear();
    // The calls were cleared just before, so the list holds those of the second start alone.
    game.restart();
    EXPECT_THAT(kit->calls, testing::ElementsAre("initialise"));
}

TEST_F(Push, FailuresAreRetriedThreeTimesInARunAndNoMore)
{
    kit->token.clear();
    game.errors.allow("Registration failed! ");
    game.start("mid");
    auto& model = game.get<PushNotificationModel>();
    // Five failures leave four registrations, the first one and three retries. Only four of the
    // failures are logged.
    for (int i = 0; i < 5; ++i)
        game.loop().turn([&] { kit->registrationFailed.dispatch("no network"); });
    EXPECT_EQ(std::ranges::count(kit->calls, "register "), 4);
    EXPECT_EQ(model.retryCount(), 3);
    EXPECT_EQ(game.errors.linesWith("Registration failed! no network"), 4);

    game.loop().turn([&] { model.switchOn(); });
    EXPECT_EQ(std::ranges::count(kit->calls, "register "), 4) << "Asked once, with notifications off";
    kit->notificationsEnabled = true;
    game.loop().turn([&] { model.switchOn(); });
    // The switch-on and this failure add one registration between them, from 4 to 5. A fresh set
    // of retries would add more.
    game.loop().turn([&] { kit->registrationFailed.dispatch("no network"); });
    EXPECT_EQ(std::ranges::count(kit->calls, "register "), 5);
}

TEST_F(Push, TheDesktopHasNoPushAndNeverRegisters)
{
    // Takes back what the fixture's constructor set up, which works only before the start.
    game.settings.device.manufacturer = "Desktop Linux";
    game.preparePlatform = {};
    game.start("mid");
    game.runFor(8000);
    EXPECT_TRUE(game.server().account().pushRegistrations.empty());
    // Nothing may be stored under the key at all, not even a "false".
    EXPECT_FALSE(LocalStorage::retrieveMessage(PushNotificationModel::PUSH_NOTIFICATION_REQUEST_STORAGE_KEY));
}

} // namespace tarrowind
