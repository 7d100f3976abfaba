/*
 * Plays the call to arms from the menu button to the won heroes, and checks the outcome on the
 * screen, in the player's profile and, in several tests, against the server. A draw runs from Main
 * to Choosing, and the purchase request goes out only when a card is tapped, so the tests
 * interrupt it at different points: before the pick, while the reply is delayed, during the reveal
 * and over the win popup. Many take a cardIds() snapshot before drawing, as the gained heroes are
 * found by difference.
 */
#include "engine/ui/scrolling/List.h"
#include "game/core/Debug.h"
#include "game/events/MenuEvents.h"
#include "game/features/draws/AvailableRaces.h"
#include "game/features/draws/CTACharacterFullProfileItemRenderer.h"
#include "game/features/draws/CallToArmsBulkWinPopUp.h"
#include "game/features/draws/CallToArmsCard.h"
#include "game/features/draws/CallToArmsContentView.h"
#include "game/features/draws/CallToArmsWinPopUp.h"
#include "game/features/draws/CardsSelectionContainer.h"
#include "game/features/draws/TablePanels.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/controls/cards/RaceSymbol.h"
#include "game/ui/controls/currency/CurrencyDisplay.h"
#include "game/ui/popups/currency/NotEnoughCurrencyPopup.h"
#include "game/utils/DeviceHelper.h"
#include "journeys/draws/DrawsFixture.h"
#include "proto/PlayerState.h"
#include "support/driver/Journey.h"
#include "support/driver/SessionSteps.h"

#include <set>

namespace tarrowind {

namespace {

using State = CallToArmsContentView::State;

using Draws = DrawsFixture<JourneyOnEachScreen>;

INSTANTIATE_TEST_SUITE_P(Screens, Draws, testing::Values("phone", "tablet"));

/// The cloth's border, 236 in from each side of the table top's picture, lies on the screen.
void expectTheClothOnTheScreen(Driver& game)
{
    constexpr double CLOTH_INSET = 236;
    const auto panel = game.find<TablePanel>();
    ASSERT_TRUE(panel);
    const auto picture = game.find("tableTop", panel.get());
    ASSERT_TRUE(picture);
    const Rect top = picture->boundsIn(nullptr);
    // The picture may hang over each side by up to 236. With its left edge at -200 the cloth
    // starts at 36 and passes; at -240 it would start at -4 and fail.
    EXPECT_GE(top.x + CLOTH_INSET, 0);
    EXPECT_LE(top.right() - CLOTH_INSET, DeviceHelper::gameWidth());
}

TEST_P(Draws, ASingleDrawTurnsThreeCardsAndGrantsThePickedOneOnClientAndServer)
{
    game.start("mid");
    open();
    screenshot("cta-main");
    expectTheClothOnTheScreen(game);
    const auto before = cardIds();

    startDraw("COINS");
    screenshot("cta-cards");
    expectTheClothOnTheScreen(game);
    Scope listening;
    std::string drawLine;
    // The listener is added before the card is tapped, so the line logged for the reply cannot be
    // missed. The log is the only place here that names the two cards not won.
    Debug::lineLogged.add(listening, [&](const std::string& line) {
        if (line.find("CTA: Won card: ") != std::string::npos)
            drawLine = line;
    });
    game.tap("ctaCard1");
    // Asks the screen to close while the draw is still waiting for its reply. The draw has to
    // refuse this, which the check after the reply confirms.
    screen().close();
    game.waitUntil("the reply", [&] { return !drawLine.empty(); });
    EXPECT_TRUE(game.find<CallToArmsContentView>()) << "a draw keeps the screen open";
    game.runFor(1300);
    screenshot("cta-revealed");
    const auto popup = game.waitFor<CallToArmsWinPopUp>();
    game.runFor(1500);
    screenshot("cta-won");

    const auto gained = newIds(before);
    // This must stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(gained.size(), 1u);
    const auto& won = *game.profile().getCharacterById(gained.front());
    auto& table = game.named<CardsSelectionContainer>("ctaCardsSelection");
    ASSERT_EQ(table.cards().size(), 3u);
    EXPECT_EQ(table.cards()[1]->characterImageName(), won.graphicId());
    // The reply's second card goes to the right, its third to the left.
    const auto almostWon = drawLine.substr(drawLine.find("almost won: ") + 12);
    // The 12 skipped above is the length of "almost won: ". Card 1, the middle one, was picked, so
    // index 2 is its right neighbour and index 0 its left.
    EXPECT_EQ(almostWon, table.cards()[2]->characterImageName() + "," + table.cards()[0]->characterImageName());
    EXPECT_NE(drawLine.find("Won card: " + won.getRefId() + " "), std::string::npos);
    EXPECT_EQ(game.profile().coins(), 12000 - 1000);
    EXPECT_EQ(game.profile().gems(), 600);

    game.tap("ctaWinBack");
    waitForState(State::Main);
    EXPECT_TRUE(game.find("ctaClose"));
    game.expectInSyncWithServer();
}

TEST_P(Draws, AReloadDuringTheRevealLeavesNoWinPopupBehind)
{
    game.start("mid");
    open();
    startDraw("COINS");
    game.tap("ctaCard1");
    // Waiting for the logged win makes sure that the draw has gone through, so the reload cuts off
    // only its presentation.
    game.waitUntil("the reveal", [&] { return game.errors.linesWith("CTA: Won card: ") == 1; });
    // Halfway through the turning of the cards.
    game.runFor(600);
    forceReload(game);
    game.waitForScene("GAME_MENU");
    // Leaves time for a leftover popup to turn up; checking at once could pass too early.
    game.runFor(3000);

    EXPECT_FALSE(game.find<CallToArmsWinPopUp>());
    EXPECT_TRUE(game.find("button_cta"));
}

TEST_P(Draws, ADrawWhoseScreenWentWhileItsReplyWasOnTheWayIsStillTheHeroesAndThePrice)
{
    game.start("mid");
    open();
    const auto before = cardIds();
    startDraw("GEMS");
    // The delay has to be in place before the card is tapped, as that tap sends the request. It
    // keeps the reply away long enough to leave the screen and open it again.
    game.addFault({.operation = proto::ReqRepType::BuyRandomCardByResource, .delay = 6000});
    game.tap("ctaCard1");
    // Without this wait the screen might go before anything was bought, and the test would no
    // longer cover a reply without its screen.
    game.waitUntil("the request",
                   [&] { return !requestsOf(game, proto::ReqRepType::BuyRandomCardByResource).empty(); });
    // Another way out than its close button, which a draw holds shut; the next screen opens before the reply.
    game.dispatch(GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, MenuId::MAP));
    game.waitUntilGone<CallToArmsContentView>();
    open();
    game.waitUntil(
        "the reply", [&] { return game.errors.linesWith("CTA: Won card: ") == 1; }, 20'000);
    game.runFor(2000);

    EXPECT_EQ(newIds(before).size(), 1u);
    EXPECT_EQ(game.profile().gems(), 600 - 50);
    // The reopened screen came up before the reply, so its balance has to follow the profile from
    // 600 to 550 while it is showing.
    EXPECT_EQ(game.named<CurrencyDisplay>("ctaGems").amount(), 600 - 50);
    EXPECT_EQ(screen().state(), State::Main) << "the new screen had asked for nothing";
    EXPECT_FALSE(game.find<CallToArmsWinPopUp>());
    // The command outlives the screen that started it, and must be gone once its reply has been
    // dealt with.
    EXPECT_FALSE(liveObjectsByClass().contains("CallToArmsDrawCommand"));
    game.expectInSyncWithServer();
}

TEST_P(Draws, AGameClosedOverTheWonCardClosesQuietlyAndKeepsTheCard)
{
    game.start("mid");
    open();
    const auto before = cardIds();
    startDraw("COINS");
    game.tap("ctaCard1");
    game.waitFor<CallToArmsWinPopUp>();
    // The popup is never confirmed: the card has to belong to the player before the win is
    // acknowledged, and still be there after the restart.
    game.restart();

    EXPECT_EQ(newIds(before).size(), 1u);
    game.expectInSyncWithServer();
}

TEST_P(Draws, TwoPackDrawsInARowEachListOnlyTheirOwnHeroesInOrder)
{
    game.start("all");
    open();
    for (int draw = 0; draw < 2; ++draw) {
        // Taken anew in each round. A single snapshot before the loop would make the second round
        // expect 20 heroes, the first ten among them.
        const auto before = cardIds();
        startDraw("BULK_GEMS");
        game.tap("ctaCard0");
        const auto popup = game.waitFor<CallToArmsBulkWinPopUp>();
        // The popup exists before its heroes are all dealt; it takes touches only afterwards, and
        // its list is read then.
        game.waitUntil("the heroes to be dealt", [&] { return popup->touchable(); });
        game.runFor(1000);
        if (draw == 1)
            screenshot("cta-pack");

        std::vector<int> listed;
        for (const auto& card : popup->cardList().items())
            listed.push_back(card->id());
        // The server numbers new cards in the order in which it deals them.
        EXPECT_EQ(listed, newIds(before)) << "draw " << draw;
        EXPECT_EQ(listed.size(), 10u);

        game.tap("ctaBulkConfirm");
        waitForState(State::Main);
    }
    // Two packs at 450 gems each leave 19100 of the 20000.
    EXPECT_EQ(game.profile().gems(), 20000 - 2 * 450);
    game.expectInSyncWithServer();
}

TEST_P(Draws, BackCostsNothingAlsoAfterAQuickTapOnACardAsTheyGo)
{
    game.start("mid");
    open();
    startDraw("GEMS");
    screenshot("cta-choosing");
    // The point is noted while the card is in place, because the later taps go to a position on
    // the screen and not to a named control.
    const Point card = game.named<CallToArmsCard>("ctaCard0").boundsIn(nullptr).center();
    game.tap("ctaBack");
    game.tapAt(card);
    // A few frames apart, the two taps reach the card at different moments of its leaving.
    game.runFrames(3);
    game.tapAt(card);
    waitForState(State::Main);
    game.runFor(1000);

    EXPECT_EQ(game.profile().gems(), 600);
    // This flag is asked of the class and not of a screen, so a value left on would still count
    // after this view has gone.
    EXPECT_FALSE(CallToArmsContentView::isPurchasingCard());
    EXPECT_TRUE(requestsOf(game, proto::ReqRepType::BuyRandomCardByResource).empty());
    EXPECT_FALSE(game.find<CallToArmsWinPopUp>());

    game.tap("ctaClose");
    game.waitUntilGone<CallToArmsContentView>();
    // The pack was let go with the screen, and comes again with it.
    open();
    // Nothing is checked after this call: reaching Choosing with three touchable cards is the
    // proof that the reopened screen works.
    startDraw("BULK_COINS");
}

TEST_P(Draws, TooLittleCurrencyOpensThatCurrencysShortfallAndExactlyEnoughDraws)
{
    installEdited(game, "mid", [](proto::PlayerStateTO& state) {
        // 49 gems are one short of a single card's 50. The 1000 coins pay exactly for one card but
        // are 8000 short of a pack, so one account covers both shortfalls and the exact fit.
        state.profile->gems = 49;
        state.profile->coins = 1000;
    });
    game.start();
    open();

    game.tap("GEMS");
    game.waitFor<NotEnoughCurrencyPopup>();
    game.runFor(500);
    screenshot("cta-short");
    EXPECT_TRUE(game.shows("gem")) << "the gems variant";
    // The currency is named in the sentence's own case, as every other text names it.
    EXPECT_THAT(game.texts(), testing::Contains("Not enough gems"));
    EXPECT_EQ(screen().state(), State::Main);
    game.tap("closeButton");
    game.waitUntilGone<NotEnoughCurrencyPopup>();

    game.tap("BULK_COINS");
    game.waitFor<NotEnoughCurrencyPopup>();
    EXPECT_THAT(game.texts(), testing::Contains("Not enough coins"));
    EXPECT_THAT(game.texts(), testing::Contains(testing::StartsWith("You need more coins for that.")));
    game.tap("closeButton");
    game.waitUntilGone<NotEnoughCurrencyPopup>();
    game.runFor(600);

    startDraw("COINS");
    // Affording the draw only leads to the choice of cards. No card has been tapped, so nothing
    // may have been bought yet.
    EXPECT_TRUE(requestsOf(game, proto::ReqRepType::BuyRandomCardByResource).empty());
}

TEST_P(Draws, TheRaceIconsFollowTheUnlockedLocations)
{
    game.start("new");
    open();
    const auto& strip = *game.find<AvailableRaces>();
    std::vector<std::string> lit;
    for (const auto& symbol : strip.symbols())
        if (symbol->isEnabled())
            lit.push_back(symbol->race());
    // The strip shows all its symbols whatever the progress; locked races are there but disabled,
    // which is why the lit ones are collected separately.
    EXPECT_EQ(strip.symbols().size(), 7u);
    EXPECT_EQ(lit, std::vector<std::string>{"human"});

    game.tap("ctaRacesHelp");
    game.waitFor<AvailableRacesInfoPopUp>();
    game.runFor(600);
    screenshot("cta-races");
}

/// The texts of the call to arms in the other languages, which must fit where the English ones do.
struct DrawsInEachLanguage : Journey, testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(Languages, DrawsInEachLanguage, testing::Values("ja", "ko", "th", "zh-cn", "zh-tw"));

TEST_P(DrawsInEachLanguage, TheTableAndTheRacesSpeakThePlayersLanguage)
{
    // The language is set on the device and in the saved profile, both before the start, so that
    // the two agree when the account loads.
    game.settings.device.language = GetParam();
    installEdited(game, "mid", [](proto::PlayerStateTO& state) { state.profile->lang = GetParam(); });
    game.start();
    game.tap("button_cta");
    // These tests stand on the plain Journey, without the fixture's steps, so the wait for an
    // opaque main state is spelled out here.
    game.waitUntil("the call to arms", [&] {
        const auto view = game.find<CallToArmsContentView>();
        return view && view->state() == State::Main && view->alpha() == 1;
    });
    // An English phrase still on the screen would mean that a text was left untranslated.
    EXPECT_FALSE(game.shows("One hero"));
    // The language is part of the name, so the five runs do not overwrite each other's pictures.
    game.screenshot("cta-main-" + GetParam());
    game.tap("ctaRacesHelp");
    game.waitFor<AvailableRacesInfoPopUp>();
    game.runFor(600);
    game.screenshot("cta-races-" + GetParam());
}

} // namespace

} // namespace tarrowind
