/*
 * Drives the hero list and the screens behind it through a running game: tabs, scrolling, a card's
 * information, selling and an interrupted tutorial. A test edits the account if it has to, starts
 * the game, and moves about by tapping named controls with go, which also lets the fades finish.
 * It then compares what the screens show with the profile. The list holds one entry more than
 * there are cards, the call to arms at its end, so the item counts here are the number of cards
 * plus one. The order of steps matters, as openInfo begins at the list and needs the screens above
 * it closed first.
 */
#include "engine/display/Stage.h"
#include "engine/ui/controls/TabBar.h"
#include "game/events/TutorialEvents.h"
#include "game/features/team/AllHeroesView.h"
#include "game/features/team/SellCharacterButton.h"
#include "game/features/team/info/CharacterInfoView.h"
#include "game/features/team/info/CharacterInfoWindow.h"
#include "game/features/team/popups/CharacterDetailsInfoPopUp.h"
#include "game/features/team/popups/SellHeroPopUp.h"
#include "game/ui/controls/ResourceItemView.h"
#include "game/ui/controls/cards/RaceSymbol.h"
#include "game/ui/tiles/CharacterProfileItemRenderer.h"
#include "journeys/team/TeamFixture.h"

namespace tarrowind {

namespace {

template <class Base>
struct HeroesFixture : TeamFixture<Base> {
    using Base::game;

    // Looks the list up by name on each call, so it finds the present one after a screen was left
    // and opened again. Don't hold the reference across such a move.
    List<CardListItem>& list() { return game.template named<List<CardListItem>>("cardList"); }

    // The ids in the order of the list's items, whether or not they have a tile at the moment. An
    // entry without a card becomes 0, an id that none of the cards here has.
    std::vector<int> listedIds()
    {
        std::vector<int> ids;
        for (const auto& item : list().items())
            ids.push_back(item.card ? item.card->id() : 0);
        return ids;
    }
};

using HeroesJourney = HeroesFixture<Journey>;
using HeroesOnEachScreen = HeroesFixture<JourneyOnEachScreen>;
INSTANTIATE_TEST_SUITE_P(Screens, HeroesOnEachScreen, EACH_SCREEN);

TEST_F(HeroesJourney, TabsFilterTheCardsAndTheCallToArmsEndsEach)
{
    constexpr int CALL_TO_ARMS = 0;
    // LANTERN is in two teams and must be listed once. GREY_HOWL is in the fifth team alone, so
    // the list that opens first has to gather from the teams that are not in use too.
    startWithTeams({{RUSTY_RAIN, LANTERN}, {LANTERN}, {}, {}, {GREY_HOWL}});
    go("button_all-heroes");
    EXPECT_EQ(listedIds(), (Ids{GREY_HOWL, LANTERN, RUSTY_RAIN, CALL_TO_ARMS}));

    go("RACE:flumi");
    EXPECT_EQ(listedIds(), (Ids{PEARL_DIVER, REED_WHISPER, CALL_TO_ARMS}));
    go("RACE:strix");
    // No card is of this race, which leaves the call to arms alone in the list.
    EXPECT_EQ(listedIds(), Ids{CALL_TO_ARMS});

    Scope listening;
    std::vector<MenuId> requested;
    game.find<AllHeroesView>()->addEventListener(
        GameMenuSceneSwitchEvent::SHOW, listening,
        [&](const GameMenuSceneSwitchEvent& event) { requested.push_back(event.menu); });
    // The empty tab above makes this lookup certain: the one tile there is to find is the call to
    // arms.
    game.tap(*game.find<CharacterProfileItemRenderer>());
    EXPECT_EQ(requested, std::vector{MenuId::CALL_TO_ARMS});
}

TEST_P(HeroesOnEachScreen, AThousandCardsScrollWithOnlyTheTilesInViewAndBackReturnsToThePlace)
{
    editProfile([](proto::PlayerProfileTO& profile) {
        // The account has ten cards, so id % 10 picks one of them to copy: 11 copies index 1, 20
        // copies index 0. The copy then gets its own id, or the list would hold the same card many
        // times. With 990 copies there are 1000 cards, and 1001 entries.
        for (int id = 11; id <= 1000; ++id) {
            profile.cards.push_back(profile.cards[static_cast<std::size_t>(id % 10)]);
            profile.cards.back().id = id;
        }
    });
    game.start();
    go("button_all-heroes");
    go("ALL");
    ASSERT_EQ(list().itemCount(), 1001);

    const Point centre = list().boundsIn(nullptr).center();
    // Each drag takes the finger 360 up the screen, from 180 below the centre to 180 above it.
    for (int swipe = 0; swipe < 5; ++swipe)
        game.drag(centre + Point{0, 180}, centre - Point{0, 180}, 6);
    // The position is compared exactly after coming back, so it may be read only once the list has
    // stopped.
    game.waitUntil("the list to rest", [&] { return !list().isScrolling(); });
    screenshot("heroes-thousand");
    const double position = list().verticalScrollPosition();
    EXPECT_GT(position, 2000);
    // At most 42 tiles may be alive for 1001 entries: the list has to reuse them as it scrolls.
    // The count covers the whole program, so tiles kept by another screen would show up here as
    // well.
    EXPECT_LE(liveObjectsByClass().at("CharacterProfileItemRenderer"), 7 * 6);

    const auto tiles = list().renderers();
    game.tap(*tiles.at(tiles.size() / 2));
    game.waitFor<CharacterInfoView>();
    go("back");
    EXPECT_EQ(game.waitFor<TabBar>()->selectedItem()->id, "ALL");
    EXPECT_EQ(list().verticalScrollPosition(), position);
}

// As many cards as a player's state may hold: the list measures them without a tile for each, and its end is
// reached.
TEST_F(HeroesJourney, AsManyCardsAsAStateHoldsMakeAScreenOfTilesDownToTheLast)
{
    constexpr int MOST_CARDS = 20'000;
    editProfile([](proto::PlayerProfileTO& profile) {
        for (int id = 11; id <= MOST_CARDS; ++id) {
            profile.cards.push_back(profile.cards[static_cast<std::size_t>(id % 10)]);
            profile.cards.back().id = id;
        }
    });
    game.start();
    go("button_all-heroes");
    go("ALL");
    ASSERT_EQ(list().itemCount(), MOST_CARDS + 1);

    list().setVerticalScrollPosition(list().maxVerticalScrollPosition());
    game.runFor(800);
    // Items count from 0, so with 20,000 cards this index is the last of the 20,001 entries, the
    // call to arms.
    const auto last = list().rendererAt<CharacterProfileItemRenderer>(MOST_CARDS);
    ASSERT_NE(last, nullptr);
    const Rect shown = list().boundsIn(nullptr);
    // Together with the next check: the last tile lies wholly inside the list, neither cut off
    // below nor pushed out above.
    EXPECT_LE(last->boundsIn(nullptr).bottom(), shown.bottom());
    EXPECT_GE(last->boundsIn(nullptr).y, shown.y);
    EXPECT_LE(liveObjectsByClass().at("CharacterProfileItemRenderer"), 7 * 6);
}

TEST_P(HeroesOnEachScreen, TheInformationShowsTheCardItsSkillsAndItsRace)
{
    game.start();
    go("button_all-heroes");
    screenshot("heroes");
    openInfo(RUSTY_RAIN);
    screenshot("hero-info");
    EXPECT_TRUE(game.shows("220% of this hero's attack. Ready every 3 turns."));
    EXPECT_TRUE(game.shows("Knight"));

    go("LEADER_SKILL_DETAILS");
    EXPECT_TRUE(game.shows("Iron Wall"));
    go("STORY_DETAILS");
    screenshot("hero-story");
    EXPECT_FALSE(game.named<Control>("moreArrow").isEnabled());

    go("help");
    screenshot("hero-details");
    // Searched for inside the popup alone, as the screen beneath it may show the same word.
    EXPECT_TRUE(game.shows("Lycanthrope", game.waitFor<CharacterDetailsInfoPopUp>().get()));
    go("closeButton");
    go("back");

    // This card has no leader skill, so its tab must be absent and not merely disabled.
    openInfo(MOSS_BACK);
    EXPECT_FALSE(game.find("LEADER_SKILL_DETAILS"));
}

TEST_P(HeroesOnEachScreen, SellingRemovesTheCardAndPaysOnClientAndServer)
{
    game.start();
    go("button_all-heroes");
    openInfo(MOSS_BACK);
    // A copy, taken while the card is still there: the sale removes the card that owns the prices,
    // and the amount is needed afterwards.
    const auto price = card(MOSS_BACK).sellPrices().at(0);
    const auto owned = [&] { return game.profile().getResource(price.resourceId)->amount; };
    const int before = owned();

    go("sellButton");
    screenshot("hero-sell");
    EXPECT_EQ(game.waitFor<ResourceItemView>()->resource().amount, price.amount);
    // Closing the question is a refusal and must leave the card where it is.
    go("closeButton");
    EXPECT_TRUE(game.profile().hasCharacter(MOSS_BACK));

    go("sellButton");
    // The place is kept because the first tap may take the button away. The second tap lands on
    // the same point and must not sell or pay again: the balance below rises by one price.
    const Point confirm = game.waitFor("confirmSale")->boundsIn(nullptr).center();
    game.tapAt(confirm);
    game.tapAt(confirm);
    game.waitFor<AllHeroesView>();
    game.runFor(800);

    EXPECT_FALSE(game.profile().hasCharacter(MOSS_BACK));
    EXPECT_EQ(owned(), before + price.amount);
    // Nine cards are left of ten, and the call to arms.
    EXPECT_EQ(list().itemCount(), 10);
    EXPECT_FALSE(liveObjectsByClass().contains("SellCharacterCommand"));
    game.expectInSyncWithServer();

    go("close");
    game.waitUntilGone<AllHeroesView>();
}

TEST_F(HeroesJourney, UniqueCardsAndMembersOfAnyTeamCannotBeSold)
{
    startWithTeams({{RUSTY_RAIN}, {}, {MOSS_BACK}});
    go("button_all-heroes");

    // RUSTY_RAIN is both unique and in a team, and being unique is the reason that shows.
    // MOSS_BACK is in the third team, not the current one, which is enough to keep it.
    for (const auto& [id, reason] : {std::pair{RUSTY_RAIN, "Unique"}, {MOSS_BACK, "In a team"}}) {
        openInfo(id);
        const auto button = game.waitFor<SellCharacterButton>();
        EXPECT_EQ(button->label(), reason);
        EXPECT_FALSE(button->isEnabled());
        go("back");
    }
}

TEST_F(HeroesJourney, TheWindowRecoversWhenItsTutorialIsSkipped)
{
    game.start();
    go("button_all-heroes");
    openInfo(LANTERN);
    const auto window = game.waitFor<CharacterInfoWindow>();
    const auto symbol = game.find<RaceSymbol>(window.get());
    // Taken before the symbol is moved, to compare with where it ends up.
    const Rect place = symbol->boundsIn(nullptr);

    window->showTutorial();
    game.stage().addChild(symbol); // As the race step borrows it.
    ASSERT_FALSE(window->touchable());

    // Ends the tutorial while the symbol is still on the stage. The window itself has to take it
    // back, to the same place, and accept touches again.
    game.dispatch(
        TutorialEvent(TutorialEvent::COMPLETE, TutorialInfo(TutorialEntry{.tutorialKeyName = "characterInfo"})));
    game.runFrames(2);
    EXPECT_TRUE(window->touchable());
    EXPECT_TRUE(window->contains(*symbol));
    EXPECT_EQ(symbol->boundsIn(nullptr), place);
}

} // namespace

} // namespace tarrowind
