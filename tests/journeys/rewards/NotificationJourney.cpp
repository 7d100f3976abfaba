/*
 * Follows the banner of a gift from its arrival to its end, and checks when the gift is credited.
 * A gift is queued on the test server, and the next reply brings it in and raises the banner. An
 * auto-claim gift is credited when its banner runs out undisturbed; closing or replacing the
 * banner leaves the gift unclaimed.
 */
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerProfile.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/services/notifications/ProcessableNotification.h"
#include "game/shell/banner/Notification.h"
#include "support/driver/BattleSteps.h"
#include "support/driver/Journey.h"

namespace tarrowind {
namespace {

using proto::AuditChangeType;
using proto::NotificationTypeTO;

constexpr int GIFT = 25;

/// Sends a gift of gems and brings it in with the next reply.
template <class Base>
struct NotificationFixture : Base {
    using Base::game;

    void sendGift(bool autoClaim, const std::string& message = "A gift from the keepers of the tower")
    {
        queueGift(autoClaim, message);
        fetch();
    }

    // Leaves the gift on the server, so that several can be queued and come in a single reply.
    void queueGift(bool autoClaim, const std::string& message)
    {
        game.server().notify({.notificationType = NotificationTypeTO::GemsReward,
                              .message = message,
                              .title = "Gift",
                              .autoClaim = autoClaim,
                              .resourceRewardNotification = proto::ResourceRewardNotificationTO{.amount = GIFT}});
    }

    // Returns as soon as the banner exists, while it is still fading in. The tests count their
    // times from here.
    void fetch()
    {
        game.player().saveTeamSwitch();
        game.template waitFor<Notification>();
    }

    std::size_t claims() { return audits(game, AuditChangeType::ProcessNotification).size(); }
};

struct Banner : NotificationFixture<JourneyOnEachScreen> {};
INSTANTIATE_TEST_SUITE_P(, Banner, EACH_SCREEN);

struct BannerTiming : NotificationFixture<Journey> {};

TEST_P(Banner, AnAutoClaimGiftThatRunsItsCourseIsCreditedOnceEvenWhenSentAgain)
{
    game.start("mid");
    const int gems = game.profile().gems();
    sendGift(true);
    game.runFor(800);
    screenshot("notification-banner");
    // The banner is still showing, so nothing may be credited yet.
    EXPECT_EQ(game.profile().gems(), gems);

    // Together with the 800 before, 4300 covers the banner's whole course.
    game.runFor(3500);
    EXPECT_FALSE(game.find<Notification>());
    EXPECT_EQ(game.profile().gems(), gems + GIFT);
    EXPECT_EQ(NotificationManager::instance().notificationCount(), 0);

    // A late reply brings the same gift again: no banner, no second credit, no second acknowledgement.
    game.server().resendNotifications();
    game.player().saveTeamSwitch();
    // Long enough for a wrongly shown banner to run out and credit the gift a second time.
    game.runFor(4500);
    EXPECT_FALSE(game.find<Notification>());
    EXPECT_EQ(game.profile().gems(), gems + GIFT);
    EXPECT_EQ(claims(), 1U);
    game.expectInSyncWithServer();
}

TEST_F(BannerTiming, ABannerClosedTappedOrReplacedClaimsNothing)
{
    game.start("mid");
    const int gems = game.profile().gems();

    sendGift(true, "first");
    game.runFor(1000);
    game.tap("notificationClose");
    game.runFor(4000);
    EXPECT_FALSE(game.find<Notification>());

    // Two in one reply: the second replaces the first at once, and the player closes it too.
    queueGift(true, "second");
    queueGift(true, "third");
    fetch();
    game.runFor(100);
    EXPECT_EQ(game.findAll<Notification>().size(), 1U);
    EXPECT_EQ(game.find<Notification>()->notification()->getNotificationTO().message, "third");
    game.runFor(1000);
    game.tap("notificationClose");
    game.runFor(4000);

    EXPECT_EQ(game.profile().gems(), gems);
    EXPECT_EQ(claims(), 0U);
    // All three gifts are still held, so closing a banner doesn't discard its gift.
    EXPECT_EQ(NotificationManager::instance().notificationCount(), 3);
}

TEST_F(BannerTiming, TapsDuringTheFadeInAreIgnored)
{
    game.start("mid");
    sendGift(false);
    // Taps without letting any time pass after the banner's arrival, so the tap falls into the
    // fade-in.
    game.tapAt(game.find("notificationClose")->boundsIn(nullptr).center());
    game.runFor(600);
    ASSERT_TRUE(game.find<Notification>());
    // At 0 the banner is in its place, so the early tap hasn't sent it away.
    EXPECT_EQ(game.find<Notification>()->y(), 0);
}

} // namespace
} // namespace tarrowind
