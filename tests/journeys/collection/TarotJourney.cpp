/*
 * Plays through the tarot screen and checks that the labels, the profile and the test server
 * agree. Most tests start with a partly used High Priestess and follow her uses as they return
 * with time or by a refill paid in gems. The refill tests hold back the server's reply and change
 * the gems or the equipped card meanwhile. The last tests measure the layout on several screens.
 */
#include "base/Numbers.h"
#include "engine/ui/controls/Label.h"
#include "game/features/collection/tarot/RefillTarotCardPopUp.h"
#include "game/features/collection/tarot/SwapTarotCardView.h"
#include "game/features/collection/tarot/TarotCardInfo.h"
#include "game/features/collection/tarot/TarotEvents.h"
#include "game/model/cards/TarotCard.h"
#include "game/model/player/GamePlayer.h"
#include "journeys/collection/TarotFixture.h"
#include "proto/Operations.h"
#include "support/driver/Journey.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {

namespace {

// In milliseconds, the unit of the game's virtual clock.
constexpr double MINUTE = 60'000;

using TarotScreen = TarotFixture<Journey>;
using TarotScreens = TarotFixture<JourneyOnEachScreen>;
INSTANTIATE_TEST_SUITE_P(Screens, TarotScreens, EACH_SCREEN);

TEST_F(TarotScreen, LockedCardsCannotBeEquippedAndEquippingReachesTheServer)
{
    startWithAUsedPriestess();
    openTarotScreen();
    // Nothing is equipped, so the first card by id shows.
    EXPECT_TRUE(game.shows("Death"));

    game.tap("theEmpressThumb");
    game.runFor(300);
    // A locked card shows its lock and leaves out both the equip button and the count of uses.
    EXPECT_TRUE(game.find<LockedTarotSprite>());
    EXPECT_FALSE(isShown("equipTarot"));
    EXPECT_FALSE(isShown("tarotUsesLeft"));

    game.tap("strengthThumb");
    game.runFor(300);
    EXPECT_FALSE(game.find<LockedTarotSprite>());
    EXPECT_FALSE(isShown("equippedBadge"));
    game.tap("EQUIP");
    EXPECT_TRUE(isShown("equippedBadge"));
    EXPECT_TRUE(isShown("UNEQUIP"));
    // An assertion, because the next line dereferences the equipped card.
    ASSERT_TRUE(game.profile().equippedTarotCard());
    EXPECT_EQ(game.profile().equippedTarotCard()->id(), "strength");
    game.expectInSyncWithServer();
    // Read after the sync check, so the change has reached the server by now.
    EXPECT_EQ(game.server().playerState().profile->equippedTarotId, "strength");

    game.tap("UNEQUIP");
    EXPECT_FALSE(isShown("equippedBadge"));
    EXPECT_TRUE(isShown("EQUIP"));
    EXPECT_FALSE(game.profile().equippedTarotCard());
    game.expectInSyncWithServer();
}

// Two of three uses are missing at the start. Time gives one back, and the refill then pays for
// the one still missing.
TEST_F(TarotScreen, UsesComeBackLiveAndARefillPaysTheServersPrice)
{
    startWithAUsedPriestess();
    openTarotScreen();
    game.tap("theHighPriestessThumb");
    game.runFor(300);
    EXPECT_EQ(text("tarotUsesLeft"), "1/3");
    // The last use was 90 minutes ago and one returns each hour, so 30 minutes remain, less the
    // seconds spent on opening the screen.
    EXPECT_THAT(text("tarotRefillCountDown"), testing::StartsWith("00:29:"));

    // Half an hour completes the second hour; the extra 1500 ms lets the label catch up.
    game.runFor(30 * MINUTE + 1500);
    EXPECT_EQ(text("tarotUsesLeft"), "2/3");

    const int gems = game.profile().gems();
    game.tap("refillTarot");
    const auto popup = game.waitFor<RefillTarotCardPopUp>();
    game.runFor(600);
    EXPECT_EQ(text("missingUses"), "X1");
    // Taken while the popup is open, since it is gone when the gems are compared.
    const int price = popup->price();
    game.tap("refillButton");
    game.waitUntilGone<RefillTarotCardPopUp>();
    EXPECT_EQ(game.profile().gems(), gems - price);
    game.runFor(1500);
    EXPECT_EQ(text("tarotUsesLeft"), "3/3");
    EXPECT_EQ(text("tarotRefillCountDown"), "00:00:00");
    game.expectInSyncWithServer();
}

TEST_F(TarotScreen, ALockedCardThatIsAskedForIsNeitherEquippedNorReported)
{
    game.start("mid");
    // The refusal is reported as an error, which would otherwise count against the test.
    game.errors.expect("Tarot theEmpress cannot be equipped");
    game.dispatch(EquipTarotCardEvent(EquipTarotCardEvent::EQUIP_TAROT_CARD, "theEmpress"));
    game.runFor(100);
    EXPECT_FALSE(game.profile().equippedTarotCard());
    // The server refuses a locked card, so a report of it would show here as a refused change.
    game.expectInSyncWithServer();
}

// The price was affordable when the button was tapped, but the gems are gone when the reply comes.
// The refill still has to go through, and the balance must stop at 0 and not turn negative.
TEST_F(TarotScreen, ARefillDearerThanTheGemsHeldStillClosesAndRefills)
{
    startWithAUsedPriestess();
    openTarotScreen();
    game.tap("theHighPriestessThumb");
    game.tap("refillTarot");
    game.waitFor<RefillTarotCardPopUp>();
    game.runFor(600);

    game.addFault({.operation = proto::ReqRepType::RefillTarot, .delay = 3000});
    game.tap("refillButton");
    // 500 ms of the 3000 ms delay, so the request is still on its way when the gems are spent.
    game.runFor(500);
    // Meanwhile the gems went elsewhere on this device.
    game.profile().spendGems(game.profile().gems(), "debugCommand");
    game.errors.expect("more than the 0 held");
    game.waitUntilGone<RefillTarotCardPopUp>();
    EXPECT_EQ(game.profile().gems(), 0);
    game.runFor(1500);
    EXPECT_EQ(text("tarotUsesLeft"), "3/3");
}

TEST_F(TarotScreen, AChangeMadeWhileARefillIsAwaitedTellsTheServerTheGemsItHolds)
{
    startWithAUsedPriestess();
    openTarotScreen();
    game.tap("theHighPriestessThumb");
    game.tap("EQUIP");
    game.tap("refillTarot");
    game.waitFor<RefillTarotCardPopUp>();
    game.runFor(600);

    game.addFault({.operation = proto::ReqRepType::RefillTarot, .delay = 3000});
    game.tap("refillButton");
    game.runFor(300);
    // Closing the popup does not call back the refill, whose reply is still to come.
    game.tap("closeButton");
    game.waitUntilGone<RefillTarotCardPopUp>();
    // This change goes out while the refill is awaited, so the balance quoted with it must match
    // what the server holds at that moment.
    game.tap("UNEQUIP");
    // Longer than the 3000 ms delay, so the refill has been answered before the two sides are
    // compared.
    game.runFor(4000);
    game.expectInSyncWithServer();

    EXPECT_THAT(game.server().problems(), testing::IsEmpty());
    EXPECT_EQ(text("tarotUsesLeft"), "3/3");
}

TEST_F(TarotScreen, ANewAccountStartsWithTheFoolEquippedAndTheRestLocked)
{
    game.start("new");
    openTarotScreen();
    EXPECT_TRUE(game.shows("The Fool"));
    EXPECT_TRUE(isShown("equippedBadge"));
    EXPECT_TRUE(isShown("UNEQUIP"));
    // Counted over the whole list: a total of one, with the Fool shown as equipped, leaves the
    // other cards locked.
    int unlocked = 0;
    for (const auto& card : game.profile().tarotCards())
        unlocked += card->unlocked() ? 1 : 0;
    EXPECT_EQ(unlocked, 1);
}

TEST_P(TarotScreens, AreComplete)
{
    startWithAUsedPriestess();
    openTarotScreen();
    screenshot("tarot-first");
    // The thumbnails scroll inside the box that frames them, never through one of its edges.
    const Rect box = game.find("tarotListBox")->boundsIn(nullptr);
    const Rect list = game.find("tarotList")->boundsIn(nullptr);
    EXPECT_TRUE(box.x <= list.x && box.y <= list.y && list.right() <= box.right() && list.bottom() <= box.bottom());
    const auto first = game.find("deathThumb");
    // The thumbnail's position before the drag. A drag of 150 upwards must move it by more than
    // 50, a loose bound that leaves room for how the list settles.
    const double top = first->boundsIn(nullptr).y;
    game.drag(list.center(), list.center() - Point{0, 150});
    game.runFor(1500);
    EXPECT_LT(first->boundsIn(nullptr).y, top - 50);
    screenshot("tarot-scrolled");
    // Twice as far back, so that the list is at its top again and the thumbnails tapped below are
    // within reach.
    game.drag(list.center(), list.center() + Point{0, 300});
    game.runFor(1500);
    // The description scrolls above the box that frames the counter and the buttons. A locked card has neither, and
    // no empty box: its text reaches the panel's foot.
    const auto lowerBox = game.find("tarotLowerBox");
    ASSERT_TRUE(lowerBox);
    // The locked card stands between two unlocked ones, so the lower box is seen to go and to come
    // back.
    for (const auto& [card, locked] :
         {std::pair{"deathThumb", false}, {"theEmpressThumb", true}, {"theHighPriestessThumb", false}}) {
        game.tap(card);
        game.runFor(600);
        const Rect text = game.find("tarotText")->boundsIn(nullptr);
        EXPECT_EQ(lowerBox->visible(), !locked) << card;
        if (locked)
            EXPECT_GT(text.bottom(), lowerBox->boundsIn(nullptr).center().y) << card;
        else
            EXPECT_LE(text.bottom(), lowerBox->boundsIn(nullptr).y) << card;
        // Rules out a text area that avoids the box merely by shrinking to next to nothing.
        EXPECT_GE(text.height, 200) << card;
    }
    game.tap("theEmpressThumb");
    game.runFor(600);
    screenshot("tarot-locked");
    game.tap("theHighPriestessThumb");
    game.runFor(600);
    screenshot("tarot-used");
    game.tap("tarotLocation");
    game.runFor(600);
    screenshot("tarot-locations");
    // Back from the locations to the description before the refill is opened.
    game.tap("tarotDesc");
    game.tap("refillTarot");
    game.waitFor<RefillTarotCardPopUp>();
    game.runFor(800);
    screenshot("tarot-refill");
}

/// A screen's size, and how wide the cards and their details stand on it.
struct TarotLayoutCase {
    int screenWidth;
    int screenHeight;
    // In stage units, where the view is 640 high. At 1024 by 768 the view is about 853 wide, too
    // narrow for 865, so the content gets about 793. At 860 by 640 it gets 800, while 900 by 640
    // has room for the full 865.
    double contentWidth;
};

struct TarotLayout : TarotFixture<Journey>, testing::WithParamInterface<TarotLayoutCase> {
    TarotLayout()
    {
        // Set in the constructor, so that the game starts on a screen of this size.
        game.settings.device.screenWidth = GetParam().screenWidth;
        game.settings.device.screenHeight = GetParam().screenHeight;
    }
};

// The content is 865 wide, and 60 less than the view only where 865 would fill it.
INSTANTIATE_TEST_SUITE_P(, TarotLayout,
                         testing::Values(TarotLayoutCase{1136, 640, 865}, TarotLayoutCase{900, 640, 865},
                                         TarotLayoutCase{1024, 768, 640.0 * 1024 / 768 - 60},
                                         TarotLayoutCase{860, 640, 800}),
                         [](const auto& info) { return std::to_string(info.param.screenWidth); });

TEST_P(TarotLayout, TheCornerButtonsAndTheContentStandWhereTheScreenPutsThem)
{
    game.start("mid");
    openTarotScreen();
    game.screenshot("tarot-layout-" + std::to_string(GetParam().screenWidth));
    const auto screen = game.find<SwapTarotCardView>();
    const auto closeButton = game.find("close", screen.get());
    const auto backButton = game.find("back", screen.get());
    const auto group = game.find("tarotContent", screen.get());
    // The rectangles below are read through these pointers, so a missing control ends the test
    // here.
    ASSERT_TRUE(screen && closeButton && backButton && group);
    const Rect view = screen->boundsIn(nullptr);
    const Rect close = closeButton->boundsIn(nullptr);
    const Rect back = backButton->boundsIn(nullptr);
    // The close button keeps 15 from the top and right edges, and the back button stands 10 to its
    // left at the same height. The distances are taken from the view, so they hold for every
    // screen width.
    EXPECT_NEAR(close.y - view.y, 15, 0.5);
    EXPECT_NEAR(view.right() - close.right(), 15, 0.5);
    EXPECT_NEAR(close.x - back.right(), 10, 0.5);
    EXPECT_NEAR(back.center().y, close.center().y, 0.5);
    const Rect content = group->boundsIn(nullptr);
    EXPECT_NEAR(content.width, GetParam().contentWidth, 0.5);
    EXPECT_NEAR(content.center().x, view.center().x, 0.5);
}

} // namespace

} // namespace tarrowind
