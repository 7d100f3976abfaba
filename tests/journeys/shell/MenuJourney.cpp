/*
 * Checks how the menu moves between screens: its history, the dim behind a screen, the bars, and
 * requests that overlap or fail. Most tests share a fixture that swaps the registered screens for
 * small samples, then switch by tapping buttons or dispatching events. Results are read from the
 * menu container, from the objects on the stage and from counted log lines. The times given to
 * runFor() are part of the tests, since several of them act while a fade or a scene change is
 * still running. The last two tests use the plain driver with the game's own screens.
 */
#include "engine/ui/scrolling/ScrollContainer.h"
#include "game/core/GameMonitor.h"
#include "game/events/DialogueEvent.h"
#include "game/events/SceneEvents.h"
#include "game/features/collection/book/ArcanaMenu.h"
#include "game/features/shop/screen/ShopContent.h"
#include "game/model/player/GamePlayer.h"
#include "game/shell/GameMenuScene.h"
#include "game/shell/MenuMap.h"
#include "game/shell/MenuScreens.h"
#include "game/shell/ViewLayer.h"
#include "game/shell/menu/MenuContainer.h"
#include "game/shell/menu/MenuContent.h"
#include "game/shell/navbar/BottomNavBar.h"
#include "game/ui/layout/LayoutWrappers.h"
#include "game/ui/popups/ErrorPopup.h"
#include "game/ui/theme/UITheme.h"
#include "support/driver/Journey.h"

namespace tarrowind {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The least screen that has a tab to keep, and the usual buttons.
class SampleScreen : public MenuContent {
public:
    SampleScreen() : MenuContent(true) { setShouldSavePropertiesOnDispose(true); }

    int tab = 0;

protected:
    // Builds the three buttons and then takes over the saved tab. On a fresh visit nothing has
    // been saved, and the tests expect 0.
    void onInitialize() override
    {
        setLayout(HorizontalLayout{.gap = 20, .padding = 200});
        addButton("onward", UITheme::BUTTON_ENCHANT_STYLE, [this] { requestMenuSwitch(*this, MenuId::ENCHANT); });
        // PREVIOUS names no fixed screen: from the enchant sample it leads back to the heroes, and
        // from the heroes opened on the map it leads to the map.
        addButton("back", UITheme::BUTTON_BACK_STYLE, [this] { requestMenuSwitch(*this, MenuId::PREVIOUS, {}, true); });
        addButton("close", UITheme::BUTTON_CLOSE_STYLE, [this] { goToMainMenu(); });
        tab = savedPropertiesObject().tabIndex;
    }

    void onDispose() override
    {
        // Stored before the base class disposes of the screen, so the tab is already among the
        // saved properties when the base does its part.
        savedPropertiesObject().tabIndex = tab;
        MenuContent::onDispose();
    }

private:
    void addButton(const std::string& name, const char* style, std::function<void()> action)
    {
        const auto button = addChild(createButtonWithStyle(style));
        button->setName(name);
        // The screen is handed over as the listener's owner, because the action captures it and
        // must not be run once it is gone.
        button->onTriggered.add(*this, std::move(action));
    }
};

// The samples differ in type alone. That lets find() and waitFor() tell one screen from another,
// while a search for SampleScreen matches whichever is open.
class HeroesScreen : public SampleScreen {};
class EnchantScreen : public SampleScreen {};
class ShopScreen : public SampleScreen {};

struct MenuJourney : Journey {
    MenuJourney()
    {
        game.start();
        // The assignment replaces the whole table. An id without a row here, such as INVENTORY, is
        // therefore unknown to the menu, which a later test relies on.
        MenuScreens::instance().rows = {{MenuId::ALL_HEROES, [](auto&) { return make<HeroesScreen>(); }},
                                        {MenuId::ENCHANT, [](auto&) { return make<EnchantScreen>(); }},
                                        {MenuId::SHOP, [](auto&) { return make<ShopScreen>(); }}};
        game.runFor(500);
    }

    // Looked up at each call, so it follows the scene on the stage; a GameMenuScene must be there.
    MenuContainer& menu() { return game.find<GameMenuScene>()->menuContainer(); }
    // Absent bars and bars that take no touches both count as not shown.
    bool showsBars() { return game.find<BottomNavBar>() && game.find<BottomNavBar>()->touchable(); }
    void show(MenuId id) { game.dispatch(GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, id)); }
};

TEST_F(MenuJourney, BackRestoresAScreenButAFreshVisitDoesNot)
{
    game.tap("button_all-heroes");
    // Set on the live screen only. The value reaches the saved properties when "onward" causes the
    // screen to be disposed of.
    game.waitFor<HeroesScreen>()->tab = 2;
    game.runFor(300);
    EXPECT_FALSE(showsBars());

    game.tap("onward");
    game.waitFor<EnchantScreen>();
    // The history lists the screens left behind, oldest first, and not the one now open.
    EXPECT_THAT(menu().history(), ElementsAre(MenuId::MAP, MenuId::ALL_HEROES));

    game.tap("back");
    EXPECT_EQ(game.waitFor<HeroesScreen>()->tab, 2);

    // Closing goes straight to the map and empties the history, so the visit after it starts with
    // tab 0 instead of the 2 set above.
    game.tap("close");
    game.runFor(600);
    EXPECT_TRUE(showsBars());
    EXPECT_THAT(menu().history(), IsEmpty());
    EXPECT_FALSE(menu().backgroundSkin());

    game.tap("button_all-heroes");
    EXPECT_EQ(game.waitFor<HeroesScreen>()->tab, 0);

    game.runFor(300);
    game.tap("back");
    game.runFor(600);
    EXPECT_TRUE(showsBars());
}

TEST_F(MenuJourney, ADoubleTapSwitchesOnce)
{
    // The point is measured once, so the second tap lands on the same spot even though the first
    // has already started a switch.
    const Point heroes = *touchablePoint(*game.find("button_all-heroes"));
    game.tapAt(heroes);
    game.tapAt(heroes);
    // While a switch is running, a further request is refused and reports false.
    EXPECT_FALSE(requestMenuSwitch(*game.find<HeroesScreen>(), MenuId::SHOP));
    game.runFor(1000);

    EXPECT_EQ(game.errors.linesWith("Switching to menu scene"), 1);
    EXPECT_FALSE(GameMonitor::isSwitchingGameMenuScene());
}

TEST_F(MenuJourney, OfRequestsDuringAFadeOnlyTheLastIsBuilt)
{
    show(MenuId::ALL_HEROES);
    // This request is overtaken by the one for the shop before its screen is built. It still
    // leaves its entry in the history, so the shop ends up with MAP, ALL_HEROES and ENCHANT behind
    // it.
    show(MenuId::ENCHANT);
    game.runFor(100);
    show(MenuId::SHOP);
    game.waitFor<ShopScreen>();

    EXPECT_EQ(game.errors.linesWith("Switching to menu scene ENCHANT"), 0);
    EXPECT_THAT(menu().history(), ElementsAre(MenuId::MAP, MenuId::ALL_HEROES, MenuId::ENCHANT));
}

TEST_F(MenuJourney, AScreenOpenedWhileTheDimFadesKeepsTheDim)
{
    show(MenuId::SHOP);
    show(MenuId::MAP);
    // Long enough for the dim to have begun to fade, and short enough for it not to have finished.
    // The end of that fade must not remove the dim or leave it part faded once the shop is open
    // again.
    game.runFor(300);
    show(MenuId::SHOP);
    game.runFor(600);

    ASSERT_TRUE(menu().backgroundSkin());
    EXPECT_EQ(menu().backgroundSkin()->alpha(), MenuContainer::MODAL_ALPHA);
    EXPECT_FALSE(showsBars());
}

TEST_F(MenuJourney, AScreenThatDoesNotExistLeavesTheMenuUsable)
{
    game.errors.expect("Tried to switch to unknown scene INVENTORY");
    game.tap("button_inventory");
    game.runFor(1000);
    EXPECT_TRUE(showsBars());
    EXPECT_EQ(menu().currentMenuContent(), MenuId::MAP);
    EXPECT_EQ(PopUpManager::instance().popUpCount(), 0);

    game.tap("button_all-heroes");
    game.waitFor<HeroesScreen>();
    game.runFor(300);
    game.errors.expect("Tried to switch to unknown scene INVENTORY");
    // The same failure from inside a screen: the heroes stay current and touchable, and the
    // history gains no entry. The tap on "onward" then proves that switching still works.
    show(MenuId::INVENTORY);
    game.runFor(1000);
    EXPECT_TRUE(game.find<HeroesScreen>()->touchable());
    EXPECT_EQ(menu().currentMenuContent(), MenuId::ALL_HEROES);
    EXPECT_THAT(menu().history(), ElementsAre(MenuId::MAP));

    game.tap("onward");
    game.waitFor<EnchantScreen>();
}

TEST_F(MenuJourney, ABarButtonWhosePopupNoFeatureGaveOpensNothing)
{
    // With no factory set, the button has nothing to build; it logs the error and leaves the bars
    // in use.
    MenuSceneParts::instance().makeSettingsPopup = nullptr;
    game.errors.expect("Unable to display popup settings popup");
    game.tap("button_settings");
    game.runFor(500);
    EXPECT_EQ(PopUpManager::instance().popUpCount(), 0);
    EXPECT_TRUE(showsBars());
}

TEST_F(MenuJourney, APopupHidesAScreenButNotTheShop)
{
    // Each pair holds a screen and whether it stays on the stage under a popup.
    for (const auto& [id, stays] : {std::pair{MenuId::ENCHANT, false}, {MenuId::SHOP, true}}) {
        show(id);
        game.runFor(500);
        PopUpManager::instance().addPopUp(make<ErrorPopup>("Title", "Message", true));
        game.runFor(500);
        EXPECT_EQ(game.find<SampleScreen>() != nullptr, stays);

        game.tap("confirmButton");
        game.runFor(800);
        // Waits for the button because the enchant screen has to come back after the popup,
        // whereas the shop was there throughout.
        EXPECT_TRUE(touchablePoint(*game.waitFor("close")));
        EXPECT_FALSE(showsBars());
    }
}

TEST_F(MenuJourney, ADialogueKeepsTouchesFromTheMenu)
{
    game.dispatch(DialogueEvent(DialogueEvent::ACTIVATE_DIALOGUE));
    // No time passes between the event and this check, so the block has to take effect within the
    // dispatch.
    EXPECT_FALSE(touchablePoint(*game.find("button_team")));
    game.dispatch(DialogueEvent(DialogueEvent::FINISHED_DIALOGUE));
    EXPECT_TRUE(touchablePoint(*game.find("button_team")));
}

TEST_F(MenuJourney, OverlappingSceneSwitchesEachCompleteAndLeaveNothingBehind)
{
    const auto before = liveObjectsByClass();
    {
        // The inner block ends the listener's scope before the objects are counted again.
        Scope listener;
        std::vector<std::string> completions;
        game.find<ViewLayer>()->addEventListener(
            SceneTransferCompleteEvent::TYPE, listener,
            [&](const SceneTransferCompleteEvent& event) { completions.push_back(event.newScene); });

        show(MenuId::SHOP);
        game.dispatch(SceneTransferEvent(SceneTransferEvent::SCENE_GAME_MENU));
        game.runFor(500);
        // The second transfer comes while the first is still running, so three menu scenes exist
        // at once: the original and one for each transfer.
        game.dispatch(SceneTransferEvent(SceneTransferEvent::SCENE_GAME_MENU));
        EXPECT_EQ(game.findAll<GameMenuScene>().size(), 3u);
        EXPECT_FALSE(game.find<ViewLayer>()->touchable());
        game.runFor(3000);

        EXPECT_THAT(completions, ElementsAre("GAME_MENU", "GAME_MENU"));
        EXPECT_EQ(game.errors.linesWith("Switch to the same scene"), 2);
    }
    // Not const, because operator[] adds a zero for a class that has no live objects left; the
    // const map needs contains() and at().
    auto after = liveObjectsByClass();
    for (const char* name :
         {"GameMenuScene", "MenuContainer", "ShopScreen", "GameMenuSceneTransitionController", "Button"})
        EXPECT_EQ(after[name], before.contains(name) ? before.at(name) : 0) << name;
}

/// The book's close button lies over the map's "+" of gems, which opens the shop.
TEST_F(Journey, TapsThatCloseAScreenNeverReachTheMapBeneath)
{
    game.start("mid");
    game.tap("button_arcana");
    game.waitFor<ArcanaMenu>();
    game.runFor(1000);
    const Point close = game.find("close")->boundsIn(nullptr).center();
    // A double tap, and taps too many at a player's pace.
    for (const double gap : {150, 250, 300, 350}) {
        // The first tap closes the book. The others hit the same point, where the button for the
        // shop lies beneath.
        game.quickTapAt(close);
        game.runFor(gap);
    }
    game.runFor(1000);
    EXPECT_FALSE(game.find<ArcanaMenu>());
    EXPECT_EQ(game.errors.linesWith("Switching to menu scene SHOP"), 0);

    // Once the taps have stopped, the map answers the next at once.
    game.quickTapAt(close);
    // Shows that the point does reach the shop's button, so the missing log line above is not due
    // to taps that fell beside it.
    game.waitFor<ShopContent>();
}

TEST_F(Journey, EnteringTheMenuPassesOverATutorialThatAnotherHasReplaced)
{
    game.start("new");
    auto& tokens = game.player().playerTokens();
    // Marks a location as beaten and enters the menu anew, which is when the tutorials are looked
    // at. The three calls build on one another's tokens, so their order matters.
    const auto enterMenuAfter = [&](const std::string& beaten) {
        tokens.earnToken(beaten);
        game.dispatch(SceneTransferEvent(SceneTransferEvent::SCENE_GAME_MENU));
        game.runFor(1500);
    };

    enterMenuAfter("theOldTower");
    EXPECT_EQ(game.errors.linesWith("no active tutorial newCharacterCard"), 1);

    // Put in place before the next entry, so that the menu finds the optional tutorial's token and
    // has to pass over the other one.
    tokens.addOnBoardingToken("activateEnchantOptionalTutorial");
    enterMenuAfter("ghastlands1");
    EXPECT_TRUE(tokens.hasOnBoardingToken("activateEnchantTutorial"));
    EXPECT_FALSE(tokens.hasOnBoardingToken("tutorial_call_to_arms"));
    EXPECT_EQ(game.errors.linesWith("enoughResourcesStep"), 0);

    enterMenuAfter("ghastlands2");
    EXPECT_TRUE(tokens.hasOnBoardingToken("tutorial_call_to_arms"));
    EXPECT_EQ(game.errors.linesWith("no active tutorial ctaEnoughCrystals"), 1);
}

} // namespace
} // namespace tarrowind
