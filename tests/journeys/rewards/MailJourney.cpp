/*
 * Drives letters from the server to the player's claim and checks what each step leaves behind. A
 * test sends letters on the test server, has the next reply bring them into the game, and then
 * works through the banner, the mail box and the letter popup. Results are read in three places:
 * the titles of the box's rows, the gems of the profile, and the audit changes that report claims
 * and read marks. Gems and earlier reports are noted before a letter is sent, because the checks
 * compare against them.
 */
#include "game/features/leaderboards/LeaderBoardMenu.h"
#include "game/features/rewards/mail/MailBoxPopup.h"
#include "game/features/rewards/mail/MailContentPopup.h"
#include "game/features/rewards/mail/MailItemRenderer.h"
#include "game/features/rewards/mail/MailTimeStamp.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerProfile.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/services/notifications/ProcessableNotification.h"
#include "game/shell/banner/Notification.h"
#include "game/ui/popups/ErrorPopup.h"
#include "journeys/rewards/RewardSteps.h"
#include "journeys/settings/SettingsSteps.h"
#include "proto/Account.h"
#include "support/driver/BattleSteps.h"
#include "support/driver/Journey.h"

namespace tarrowind {
namespace {

using proto::AuditChangeType;
using proto::NotificationTypeTO;

constexpr int LETTER_GEMS = 40;

// Base is the journey class, so the same steps serve tests that run on each screen and tests that
// run once. Because Base is a template parameter, its game member has to be brought in by name.
template <class Base>
struct MailFixture : Base {
    using Base::game;

    // Only places the letter on the server; the game learns of it with a later reply. The gems
    // count for GemsReward and PvPRankChange and are dropped for other types.
    void send(NotificationTypeTO type, const std::string& title, const std::string& message, int gems = 0)
    {
        sendLetter(game, type, title, message, gems);
    }

    // Waits for a banner, so it would hang where none is shown. The battle test therefore asks for
    // a reply itself.
    void fetch() { fetchLetters(game); }
    // The namespace has to be spelled out: the plain name would find this member, which takes no
    // argument.
    void openMailBox() { tarrowind::openMailBox(game); }

    // Reads the renderers that exist now, so the result is empty both for an empty box and for a
    // box that isn't open. Tests that expect no rows open the box first.
    std::vector<std::string> rowTitles()
    {
        std::vector<std::string> titles;
        for (const auto& row : game.template findAll<MailItemRenderer>())
            titles.push_back(row->data()->getNotificationTO().title);
        return titles;
    }

    // Counts the changes of one type. ProcessNotification is the one that acknowledges a claim.
    std::size_t count(AuditChangeType type) { return audits(game, type).size(); }

    // A read mark is a SetCookie change whose name ends in "_READ". Other cookies have the same
    // type, so the name decides, and it is looked at only when the cookie part is present.
    std::size_t readMarks()
    {
        return std::ranges::count_if(audits(game, AuditChangeType::SetCookie), [](const proto::BaseAuditChange& audit) {
            return audit.setCookieAuditChange && audit.setCookieAuditChange->name.ends_with("_READ");
        });
    }
};

struct Mail : MailFixture<JourneyOnEachScreen> {};
INSTANTIATE_TEST_SUITE_P(, Mail, EACH_SCREEN);

struct MailBox : MailFixture<Journey> {};

// Claiming a letter that was opened from its banner must not lead to the mail box, credits the
// gift once and sends one acknowledgement.
TEST_P(Mail, AGiftOpenedFromItsBannerIsClaimedOnceAndLeavesTheBoxEmpty)
{
    game.start("mid");
    const int gems = game.profile().gems();
    send(NotificationTypeTO::GemsReward, "A gift", "The keepers of the tower send you their thanks.", LETTER_GEMS);
    fetch();

    game.tap("notificationBanner");
    game.waitFor<MailContentPopup>();
    game.runFor(600);
    // The popup remembers where it was opened from. This one came from the banner, so no box may
    // appear after the claim below.
    EXPECT_FALSE(game.find<MailContentPopup>()->backToInbox());
    EXPECT_TRUE(game.shows(std::to_string(LETTER_GEMS)));
    screenshot("mail-letter");

    game.tap("letterConfirm");
    game.waitUntilGone<MailContentPopup>();
    game.runFor(600);
    EXPECT_FALSE(game.find<MailBoxPopup>());
    EXPECT_EQ(game.profile().gems(), gems + LETTER_GEMS);
    EXPECT_EQ(count(AuditChangeType::ProcessNotification), 1U);

    openMailBox();
    EXPECT_THAT(rowTitles(), testing::IsEmpty());
    screenshot("mail-box-empty");
    game.expectInSyncWithServer();
}

// Closing a letter keeps its row and sends no claim, while confirming it removes the row. Both
// ways return to the box, because the letters are opened from there.
TEST_P(Mail, TheBoxListsTheNewestFirstAndALetterClosedUnclaimedGoesBackToIt)
{
    game.start("mid");
    send(NotificationTypeTO::Message, "Older news", "The roads are open again.");
    fetch();
    // Sets the two letters a minute apart, so that their order in the box follows from their
    // times.
    game.skipTime(60'000);
    send(NotificationTypeTO::GemsReward, "Newer gift", "For your help at the bridge.", LETTER_GEMS);
    fetch();
    // Lets the banner run out before the box is used. With the 400 already run by fetchLetters
    // this makes 4400.
    game.runFor(4000);

    openMailBox();
    EXPECT_THAT(rowTitles(), testing::ElementsAre("Newer gift", "Older news"));
    screenshot("mail-box");

    // Twice opened and closed: one read mark, no claim.
    for (int time = 0; time < 2; ++time) {
        game.tap("Newer gift");
        game.waitFor<MailContentPopup>();
        game.runFor(600);
        EXPECT_TRUE(game.find<MailContentPopup>()->backToInbox());
        game.tap("closeButton");
        game.waitFor<MailBoxPopup>();
        game.runFor(600);
    }
    EXPECT_THAT(rowTitles(), testing::ElementsAre("Newer gift", "Older news"));
    EXPECT_EQ(count(AuditChangeType::ProcessNotification), 0U);
    EXPECT_EQ(readMarks(), 1U);

    // "OK" on a plain message claims it, applies nothing and comes back to the box.
    const int gems = game.profile().gems();
    game.tap("Older news");
    game.waitFor<MailContentPopup>();
    game.runFor(600);
    game.tap("letterConfirm");
    game.waitFor<MailBoxPopup>();
    game.runFor(600);
    EXPECT_THAT(rowTitles(), testing::ElementsAre("Newer gift"));
    // The gems were noted just before the claim, so an equal count shows that the plain message
    // credited nothing.
    EXPECT_EQ(game.profile().gems(), gems);
    EXPECT_EQ(count(AuditChangeType::ProcessNotification), 1U);
    game.expectInSyncWithServer();
}

// The game credits a claim before the server has accepted it. When the server refuses, the reload
// has to bring back both the old gems and the letter.
TEST_F(MailBox, AClaimWhoseAcknowledgementIsRefusedCanBeMadeAgainAfterTheReload)
{
    // The refusal provoked below is reported as this error, so it is allowed in advance.
    game.errors.allow("server error for request");
    game.start("mid");
    const int gems = game.profile().gems();
    send(NotificationTypeTO::GemsReward, "A gift", "The keepers of the tower send you their thanks.", LETTER_GEMS);
    fetch();
    game.runFor(4000);

    // Runs once before the reload and once after it. The second run also proves that the letter is
    // listed again, as it finds it by its title.
    const auto claim = [&] {
        openMailBox();
        game.tap("A gift");
        game.tap("letterConfirm");
        game.waitUntilGone<MailContentPopup>();
        game.runFor(600);
    };
    claim();
    // The acknowledgement goes out with the next batch of changes, which the server refuses.
    game.addFault({.operation = proto::ReqRepType::AuditChange, .serverStatus = proto::ServerStatus::SERVER_ERROR});
    // Makes the game send its changes, so the waiting claim meets the fault. The fault has to be
    // set before this call.
    game.player().saveTeamSwitch();
    game.tap(*game.waitFor<RpcErrorPopup>()->getChildByName("confirmButton"));
    game.waitForScene("PRELOADER");
    game.waitForScene("GAME_MENU");
    game.runFor(2000);
    EXPECT_EQ(game.profile().gems(), gems) << "the server never heard of the claim";

    claim();
    game.expectInSyncWithServer();
    // Asks the server's own state: two claims were made, but only the accepted one counts, so the
    // gain is 40 and not 80.
    EXPECT_EQ(game.server().playerState().profile->gems, gems + LETTER_GEMS);
}

/// How the game comes to load again after a claim: "language" or "restart".
struct AfterAClaimTheGameReloads : MailFixture<Journey>, testing::WithParamInterface<std::string> {
    /// The gem gains that the game has reported.
    std::size_t gemGains()
    {
        // Counts occurrences and not posts, since one body can report several gains. In
        // "gain_gem,gain_gem" the search finds 0, goes on from 1, finds 9, and ends with a count
        // of 2.
        std::size_t count = 0;
        for (const auto& post : game.host().posts()) {
            for (auto at = post.body.find("gain_gem"); at != std::string::npos; at = post.body.find("gain_gem", at + 1))
                ++count;
        }
        return count;
    }

    // The visit makes the game talk to the server, and the reply can bring letters along.
    void openLeaderboards()
    {
        game.tap("button_leaderboard");
        game.waitFor<LeaderBoardMenu>();
    }

    // Waits for the tabs first, so that the menu isn't closed before its content is there.
    void closeLeaderboards()
    {
        game.waitFor("leaderBoardTabs");
        game.runFor(1000);
        game.tap("close");
        game.waitUntilGone<LeaderBoardMenu>();
    }
};
INSTANTIATE_TEST_SUITE_P(, AfterAClaimTheGameReloads, testing::Values("language", "restart"));

// A claim that the server has taken must survive a reload even when the same letter is delivered
// again: no row, no second credit and no second report of the gain.
TEST_P(AfterAClaimTheGameReloads, AndALateReplyComesTheGiftIsNotOfferedAgain)
{
    constexpr int GIFT = 75;
    game.start("mid");
    const int gems = game.profile().gems();
    // Gains may have been reported during the start, so the final check asks for one more than
    // this.
    const std::size_t gainsBefore = gemGains();
    send(NotificationTypeTO::GemsReward, "A gift", "The keepers of the tower send you their thanks.", GIFT);
    openLeaderboards();
    game.waitFor<Notification>();
    game.runFor(1000);
    game.tap("notificationBanner");
    game.waitFor<MailContentPopup>();
    game.runFor(600);
    game.tap("letterConfirm");
    game.waitUntilGone<MailContentPopup>();
    // Time for the acknowledgement's batch to leave and be taken.
    game.runFor(10'000);
    // Stops here if the server hasn't taken the claim, since the reload would then rightly offer
    // the gift again.
    ASSERT_EQ(game.server().playerState().profile->gems, gems + GIFT);
    closeLeaderboards();

    // A restart starts the game anew, while a change of language leads through the preloader from
    // within the running game.
    if (GetParam() == "restart") {
        game.restart();
    } else {
        openSettings(game);
        go(game, "languageButton");
        go(game, "lang_ja");
        go(game, "confirmLanguageButton");
        go(game, "confirmButton");
        game.waitForScene("PRELOADER");
        game.waitForScene("GAME_MENU");
    }
    game.runFor(3000);
    // Makes the server deliver the claimed letter once more. The visit to the leaderboards that
    // follows fetches it.
    game.server().resendNotifications();
    openLeaderboards();
    closeLeaderboards();
    game.runFor(2000);

    openMailBox();
    EXPECT_THAT(rowTitles(), testing::IsEmpty());
    EXPECT_EQ(game.profile().gems(), gems + GIFT);
    EXPECT_EQ(gemGains(), gainsBefore + 1);
    game.expectInSyncWithServer();
}

// Three letters in one reply are all kept, but only the last gets a banner.
TEST_F(MailBox, ALetterOfAReplyThatBringsManyShowsOneBannerForTheNewest)
{
    game.start("mid");
    Owner owner;
    std::vector<std::string> banners;
    // Listens for arrivals on the stage instead of searching it afterwards, so that a banner
    // replaced at once would be recorded too.
    game.stage().objectArrived.add(owner, [&](DisplayObject& arrived) {
        // Every arriving object is reported here, and the cast picks out the banners.
        if (const auto* banner = dynamic_cast<Notification*>(&arrived))
            banners.push_back(banner->notification()->getNotificationTO().message);
    });
    for (const char* message : {"The first.", "The second.", "The third."})
        send(NotificationTypeTO::Message, "News", message);
    fetch();
    EXPECT_THAT(banners, testing::ElementsAre("The third."));
    EXPECT_EQ(NotificationManager::instance().notificationCount(), 3);

    // One that comes alone afterwards has its own.
    send(NotificationTypeTO::Message, "News", "The fourth.");
    game.player().saveTeamSwitch();
    game.waitUntil("the fourth banner", [&] { return banners.size() == 2; });
    EXPECT_EQ(banners.back(), "The fourth.");
}

// The open box must add the row by itself, without being closed and opened again.
TEST_F(MailBox, ALetterThatArrivesWhileTheBoxIsOpenIsListedAtOnce)
{
    game.start("mid");
    openMailBox();
    EXPECT_THAT(rowTitles(), testing::IsEmpty());
    send(NotificationTypeTO::PvPRankChange, "A new season", "The arena starts anew.", 0);
    // Asks for a reply without waiting for the banner, as only the row matters here.
    game.player().saveTeamSwitch();
    game.waitUntil("the letter is listed", [&] { return rowTitles().size() == 1; });
}

// Rows are put in by time, above those already shown, and a claim made through the banner removes
// the matching row from the open box.
TEST_F(MailBox, LettersThatComeAndGoWhileTheBoxIsOpenTakeAndLeaveTheirPlaces)
{
    game.start("mid");
    send(NotificationTypeTO::Message, "The oldest", "The roads are open again.");
    fetch();
    // The first letter's banner has to be gone, or the later tap on the banner could meet the
    // wrong letter.
    game.runFor(6000);
    openMailBox();
    ASSERT_THAT(rowTitles(), testing::ElementsAre("The oldest"));

    // Two of one reply, placed together.
    game.skipTime(60'000);
    send(NotificationTypeTO::Message, "The older", "The bridge is mended.");
    game.skipTime(60'000);
    send(NotificationTypeTO::Message, "The newest", "The tower stands.");
    fetch();
    EXPECT_THAT(rowTitles(), testing::ElementsAre("The newest", "The older", "The oldest"));

    // The banner's claim takes its own row away.
    game.tap("notificationBanner");
    game.waitFor<MailContentPopup>();
    game.runFor(600);
    game.tap("letterConfirm");
    game.waitUntilGone<MailContentPopup>();
    game.runFor(600);
    // The box was open beneath the letter and must still be there; without it the list of rows
    // would be empty for the wrong reason.
    ASSERT_TRUE(game.find<MailBoxPopup>());
    EXPECT_THAT(rowTitles(), testing::ElementsAre("The older", "The oldest"));
    EXPECT_EQ(count(AuditChangeType::ProcessNotification), 1U);
}

TEST_F(MailBox, AGiftThatArrivesDuringABattleShowsNoBannerAndWaitsInTheBox)
{
    game.start("mid");
    const int gems = game.profile().gems();
    // With speed NEVER neither side gets to act, so the battle lasts as long as the test needs it.
    const auto idle = [](const char* id) { return fighter(id, {.health = 1000, .speed = NEVER}); };
    startBattle(game, battleAt("ghastlands1", {idle("rustyRain")}, {{idle("towerRat")}}));
    send(NotificationTypeTO::GemsReward, "A gift", "For your help at the bridge.", LETTER_GEMS);
    game.player().saveTeamSwitch();
    // No banner comes during a battle, so the arrival is read from the manager's count.
    game.waitUntil("the gift has come", [] { return NotificationManager::instance().notificationCount() == 1; });
    // Longer than a banner's whole course, so one that came late would have been noticed.
    game.runFor(6000);
    EXPECT_FALSE(game.find<Notification>());
    EXPECT_EQ(game.profile().gems(), gems);
    abandonBattle(game);

    game.restart();
    game.runFor(5000);
    openMailBox();
    EXPECT_THAT(rowTitles(), testing::ElementsAre("A gift"));
    EXPECT_EQ(game.profile().gems(), gems);
    EXPECT_EQ(count(AuditChangeType::ProcessNotification), 0U);
}

// A reply brings at most a thousand letters. One that brings sixty thousand is refused whole, with the server-error
// popup, and the start goes on once the server sends what a reply may carry.
TEST_F(MailBox, TheStartsReplyOfSixtyThousandLettersIsRefusedAndOneOfAThousandIsTaken)
{
    game.installAccount("mid");
    game.installArt();
    send(NotificationTypeTO::Message, "News", "The roads are open again.");
    // Replaces the account's mail with the given number of unsent copies of its first letter. It
    // needs one letter to copy, which is why one is sent before.
    const auto unsent = [&](std::size_t letters) {
        game.server().editAccount([letters](proto::StoredAccount& account) {
            auto& mail = account.progress->mail;
            // A copy and not a reference, because the list is cleared on the next line.
            const auto first = mail.front();
            mail.clear();
            while (mail.size() < letters) {
                auto letter = first;
                letter.sent = false;
                // Gives each copy its own number after the shared timestamp, from 1 for the first
                // to 1000 for the last of a thousand.
                letter.notification->sequencedTimestamp =
                    std::to_string(letter.notification->timestamp) + "-" + std::to_string(mail.size() + 1);
                mail.push_back(std::move(letter));
            }
            account.lastNotificationNumber = static_cast<int>(letters);
            account.lastRequest.clear();
        });
    };
    unsent(60'000);
    game.errors.allow("The list BaseResp.notifications holds more than 1000 entries");

    game.launch();
    const auto refused = game.waitFor<ErrorPopup>();
    EXPECT_EQ(refused->title(), "Server error");
    // Not even the first thousand are kept from the refused reply.
    EXPECT_EQ(NotificationManager::instance().notificationCount(), 0);

    // The account has to be changed before the retry, or the same reply would be refused again.
    unsent(1000);
    game.tap("Retry");
    game.waitForScene("GAME_MENU");
    game.waitUntil("the letters", [] { return NotificationManager::instance().notificationCount() == 1000; });
    openMailBox();
    EXPECT_FALSE(rowTitles().empty());
}

TEST(MailTimeStamp, ShowsDayMonthYearAndTheTimeOfDay)
{
    // std::tm counts months from 0 and years from 1900, so 2 and 116 give 3 and 2016. Day and
    // month stay unpadded, while hour and minute get two digits.
    const std::tm march{.tm_sec = 0, .tm_min = 5, .tm_hour = 9, .tm_mday = 7, .tm_mon = 2, .tm_year = 116};
    EXPECT_EQ(MailTimeStamp::format(march), "7/3/2016 - 09:05");
    // The upper ends: month 11 becomes 12, and 23:59 stays on the same day.
    const std::tm december{.tm_sec = 0, .tm_min = 59, .tm_hour = 23, .tm_mday = 31, .tm_mon = 11, .tm_year = 124};
    EXPECT_EQ(MailTimeStamp::format(december), "31/12/2024 - 23:59");
}

} // namespace
} // namespace tarrowind
