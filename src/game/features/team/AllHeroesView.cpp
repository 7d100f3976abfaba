/*
 * Shows the player's cards in a grid under a tab bar that filters them, followed by a tile without
 * a card. A change of tab refills the list through `populateCards()`, which asks `isExcludeCard()`
 * about each card, and that reads the selected tab. Tapping a tile asks for a menu switch. The tab
 * and scroll position are saved on disposal and restored on creation, and during one tutorial
 * state the view also points out a tab and then a card.
 */
#include "game/features/team/AllHeroesView.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/TabBar.h"
#include "engine/ui/controls/ToggleButton.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/core/Constants.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/shell/menu/MenuSwitch.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/ui/FontHelper.h"
#include "game/ui/MenuParts.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

AllHeroesView::AllHeroesView()
{
    setShouldSavePropertiesOnDispose(true);
}

void AllHeroesView::onInitialize()
{
    CardsContentBase::onInitialize();
    // The order matters: the base class makes the containers that the tab bar is added to, the
    // list's layout is anchored to the tab bar, and filling the list reads the selected tab.
    createTabBar();

    const double width = layOutGrid(COLUMNS);
    _globalContainer->setWidth(width);
    _globalContainer->setScale(MenuParts::scaleToFit(width));
    setLayoutData(*_globalContainer,
                  AnchorLayoutData{.top = MenuParts::TITLE_HEIGHT, .bottom = 14, .horizontalCenter = 0});
    setLayoutData(*_characterListContainer,
                  AnchorLayoutData{.top = 0, .right = 0, .bottom = 0, .left = 0, .topAnchorDisplayObject = _tabBar});

    populateCards();
}

void AllHeroesView::createTabBar()
{
    std::vector<TabItem> tabs{{TEAM, Localization::getText("allHeroesTeamTab")},
                              {ALL, Localization::getText("allHeroesAllTab")}};
    // The race tabs follow the order of `getRaces()`, on which `raceOfTab()` relies. Their labels
    // are empty because `styleTab()` gives them icons.
    for (const auto& race : GameContent::instance().getRaces())
        tabs.push_back({std::string(RACE) + ":" + race, ""});

    _tabBar = _globalContainer->addChild(make<TabBar>());
    _tabBar->setDistributeTabSizes(false);
    _tabBar->setGap(4);
    // The faint tabs would be lost against the map.
    _tabBar->setBackgroundSkin(make<Scale9Image>(UITheme::menuBackgroundFadeUpTextures()));
    _tabBar->setTabInitializer(styleTab);
    _tabBar->setItems(std::move(tabs));
    _tabBar->changed.add(*this, &AllHeroesView::onTabClicked);
    setLayoutData(*_tabBar, AnchorLayoutData{.top = 0, .horizontalCenter = 0});
}

// Takes the index of a race tab only: with the first race at 2, tab 3 gives the race at position
// 1. A smaller index wraps to a huge one, and `at()` throws.
std::string AllHeroesView::raceOfTab(int index)
{
    return GameContent::instance().getRaces().at(static_cast<std::size_t>(index - FIRST_RACE_TAB));
}

void AllHeroesView::styleTab(ToggleButton& tab, int index)
{
    MenuParts::skinTab(tab);
    if (index < FIRST_RACE_TAB) {
        const auto style = TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 22);
        tab.setSelectedLabelFactory(style);
        // An unselected tab uses the same text style at half opacity, so the selected one stands
        // out.
        tab.setLabelFactory([style] {
            auto faint = style();
            faint->setAlpha(0.5);
            return faint;
        });
        tab.setPadding({.right = 18, .left = 18});
        tab.setMinWidth(130);
    } else {
        const auto symbol = "racesymbol-" + raceOfTab(index);
        tab.setDefaultIcon(LobbyAssets::manager().getImage(symbol + "-inactive"));
        tab.setDefaultSelectedIcon(LobbyAssets::manager().getImage(symbol));
        tab.setIconOffset(0, 2);
        tab.setWidth(80);
    }
}

void AllHeroesView::onAddedToStage()
{
    CardsContentBase::onAddedToStage();
    MenuParts::fillTitle(*_titleContainer, Localization::getText("allHeroesViewTitle"));
    addChild(MenuParts::createCloseButton())->onTriggered.add(*this, [this] { goToMainMenu(); });
}

void AllHeroesView::onCreationComplete()
{
    if (shouldLoadSavedProperties()) {
        const auto& saved = savedPropertiesObject();
        // The tab comes before the scroll position, because changing the tab can refill the list
        // from the top.
        _tabBar->setSelectedIndex(saved.tabIndex);
        _characterList->setVerticalScrollPosition(saved.verticalScrollPosition);
    }
    activateTutorialStep();
}

void AllHeroesView::onDispose()
{
    // The tab bar and the list exist only after initializing, so a view disposed of earlier has
    // nothing to save. They are read before the base class disposes of anything.
    if (isInitialized()) {
        auto& saved = savedPropertiesObject();
        saved.tabIndex = _tabBar->selectedIndex();
        saved.verticalScrollPosition = _characterList->verticalScrollPosition();
    }
    CardsContentBase::onDispose();
}

bool AllHeroesView::isExcludeCard(const CharacterCard& card) const
{
    // A race tab hides cards of other races, the tab of all hides none, and the team tab hides
    // cards that are in no team.
    const int tab = _tabBar->selectedIndex();
    if (tab >= FIRST_RACE_TAB)
        return card.race().raceStr() != raceOfTab(tab);
    return tab != ALL_TAB && !signedInProfile().isCardIdInAnyTeam(card.id());
}

std::size_t AllHeroesView::populateCards()
{
    auto items = listedCards();
    const auto cardCount = items.size();
    // The extra item has no card, which is how `onCardClicked()` knows it. It is left out of the
    // returned count: 12 listed cards make 13 tiles and return 12.
    items.push_back({.callToArms = true});
    _characterList->setItems(std::move(items));
    return cardCount;
}

void AllHeroesView::onCardClicked(const std::shared_ptr<CharacterCard>& card)
{
    // A null card can mean the call-to-arms tile or no selection at all, so the selection itself
    // is tested. This also ends the call that clearing the selection below may set off.
    if (!_characterList->selectedItem())
        return;

    requestMenuSwitch(*this, card ? MenuId::CHARACTER_INFO : MenuId::CALL_TO_ARMS, {.card = card});
    // Should the switch not happen, the tile can be tapped again.
    _characterList->clearSelection();
}

void AllHeroesView::onTabClicked()
{
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
    // Refilled before the highlight, which searches the items of the newly chosen tab.
    populateCards();
    if (Tutorial::isInTutorialState(Constants::TUTORIAL_ACTIVATE_ENCHANT_FORCED))
        highlightRain();
}

void AllHeroesView::highlightRain()
{
    // Matched by the start of the id, so an id with more after that prefix also counts. If the tab
    // lists no such card, no step is shown.
    const auto isRain = [](const CharacterCard& card) { return card.getRefId().starts_with(RUSTY_RAIN); };
    const auto highlight = [](const Rect& tile) {
        Tutorial::showStep(Constants::TUTORIAL_STEP_ALL_HEROES_RAIN_SELECT, tile);
    };
    revealCard(isRain, {*this, highlight});
}

void AllHeroesView::activateTutorialStep()
{
    // This first step points at the tab of all cards; `onTabClicked()` goes on to the card itself.
    if (Tutorial::isInTutorialState(Constants::TUTORIAL_ACTIVATE_ENCHANT_FORCED))
        Tutorial::showStep(Constants::TUTORIAL_STEP_ALL_HEROES_ALL_TAB, _tabBar->getTabAt(ALL_TAB)->boundsIn(nullptr));
}

} // namespace tarrowind
