/*
 * Shows the active team's slots above a grid of the other cards, with a stats window beside them,
 * and moves cards between the two. Taps on the grid set _chosenCard, taps on a slot set
 * _swapOutCard, and both move _currentFocusCard. A swap or removal takes its card from these
 * fields, changes the profile, saves, then refreshes the slots and finally the grid. The tutorial
 * at the end drives the same methods as the player's taps.
 */
#include "game/features/team/SwapTeamCharactersView.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/core/Constants.h"
#include "game/features/team/stats/CharacterStatsWindow.h"
#include "game/features/team/stats/CompareCharactersStatsScreen.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/shell/menu/MenuSwitch.h"
#include "game/shell/team/CurrentTeamHorizontalBox.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/ui/MenuParts.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/cards/TeamSwitcher.h"
#include "game/ui/theme/UITheme.h"
#include "game/ui/tiles/CharacterProfileItemRenderer.h"

#include <algorithm>

namespace tarrowind {

// The shared pointer keeps the player alive as long as the view, and _profile is a reference
// obtained through it. _player is declared first in the class, so it is ready when _profile is
// bound.
SwapTeamCharactersView::SwapTeamCharactersView() : _player(shared(signedInPlayer())), _profile(_player->profile())
{
    setShouldSavePropertiesOnDispose(true);
}

void SwapTeamCharactersView::onInitialize()
{
    CardsContentBase::onInitialize();
    createStatsWindow();
    createTeamBox();
    createNoCardNotice();

    // The grid decides the width of the left column, so the team box and the list's container can
    // be sized only after this.
    const double listWidth = layOutGrid(COLUMNS);
    _teamBox->setWidth(listWidth);
    _characterListContainer->setWidth(listWidth);
    setLayoutData(*_characterListContainer,
                  AnchorLayoutData{.top = GAP, .bottom = 0, .left = 0, .topAnchorDisplayObject = _teamBox});

    // The stats window is anchored to the right edge, and the extra GAP keeps it off the list. A
    // list 500 wide gives 500 + 10 + 334 = 844.
    const double width = listWidth + GAP + STATS_WIDTH;
    _globalContainer->setWidth(width);
    _globalContainer->setScale(MenuParts::scaleToFit(width));
    setLayoutData(*_globalContainer,
                  AnchorLayoutData{.top = MenuParts::TITLE_HEIGHT, .bottom = GAP, .horizontalCenter = 0});

    updateTeam();
    refillCards();
}

void SwapTeamCharactersView::createStatsWindow()
{
    _statsWindow = _globalContainer->addChild(make<CharacterStatsWindow>());
    _statsWindow->setWidth(STATS_WIDTH);
    setLayoutData(*_statsWindow, AnchorLayoutData{.top = 0, .right = 0, .bottom = 0});

    _statsWindow->infoClickSignal.add(*this, [this] { openForFocusCard(MenuId::CHARACTER_INFO); });
    _statsWindow->enchantClickSignal.add(*this, [this] { openForFocusCard(MenuId::ENCHANT); });
    addEventListener(CompareCharactersStatsScreen::CLEAR_SELECTIONS, *this, [this] { onClearSelections(); });
}

void SwapTeamCharactersView::createTeamBox()
{
    _teamBox = _globalContainer->addChild(make<LayoutGroup>());
    MenuParts::makePanel(*_teamBox);
    _teamBox->setHeight(188);

    _currentTeam = _teamBox->addChild(make<CurrentTeamHorizontalBox>());
    setLayoutData(*_currentTeam, AnchorLayoutData{.right = GAP, .bottom = 18, .left = GAP});
    _currentTeam->selectedCharacterSignal.add(*this, &SwapTeamCharactersView::onSlotSelected);
    _currentTeam->characterRemoveSignal.add(*this, [this] { removeCharacterFromTeam(); });
    // Only the focus moves back to the slot's card. The two cards being compared stay as they are,
    // so the stats are not drawn again.
    _currentTeam->sameCharacterSelected.add(
        *this, [this](const std::shared_ptr<CharacterCard>& card) { _currentFocusCard = card; });

    const auto switcher = _teamBox->addChild(make<TeamSwitcher>());
    setLayoutData(*switcher, AnchorLayoutData{.top = 8, .horizontalCenter = 0});
    switcher->changed.add(*this, &SwapTeamCharactersView::onTeamSwitched);

    const auto divider = _teamBox->addChild(LobbyAssets::manager().getImage("divider"));
    setLayoutData(*divider, AnchorLayoutData{.bottom = 3, .horizontalCenter = 0});
}

void SwapTeamCharactersView::createNoCardNotice()
{
    _noCardNotice = _characterListContainer->addChild(
        make<LayoutGroup>(VerticalLayout{.gap = 4, .horizontalAlign = HorizontalAlign::Center}));
    _noCardNotice->addChild(
        make<Label>(UITheme::bmFrontenacTwentyFourWhiteCenterTextRenderer, Localization::getText("noCardAvailable")));
    _noCardNotice->addChild(LobbyAssets::manager().getImage("divider"));
    setLayoutData(*_noCardNotice, centerInParent());
}

void SwapTeamCharactersView::onAddedToStage()
{
    CardsContentBase::onAddedToStage();
    MenuParts::fillTitle(*_titleContainer, Localization::getText("party"));
    addCornerButtons();

    if (shouldLoadSavedProperties())
        restoreSavedState();
}

void SwapTeamCharactersView::addCornerButtons()
{
    addChild(MenuParts::createCloseButton())->onTriggered.add(*this, [this] { goToMainMenu(); });
    addChild(MenuParts::createBackButton())->onTriggered.add(*this, [this] {
        requestMenuSwitch(*this, MenuId::PREVIOUS, {}, true);
    });
}

// Index one is the team slot and index two the list's tile, as onDispose writes them.
void SwapTeamCharactersView::restoreSavedState()
{
    const auto& saved = savedPropertiesObject();
    _characterList->setVerticalScrollPosition(saved.verticalScrollPosition);
    _currentTeam->forceSelectedIndex(saved.listSelectedIndexOne);
    _characterList->setSelectedIndex(saved.listSelectedIndexTwo);
}

void SwapTeamCharactersView::onDispose()
{
    // Without onInitialize there is no _currentTeam to read. The values are taken before the base
    // disposes of its part.
    if (isInitialized()) {
        auto& saved = savedPropertiesObject();
        saved.listSelectedIndexOne = _currentTeam->selectedIndex();
        saved.listSelectedIndexTwo = _characterList->selectedIndex();
        saved.verticalScrollPosition = _characterList->verticalScrollPosition();
    }
    CardsContentBase::onDispose();
}

// Keeps the team's members out of the grid: a card swapped in leaves it at the next refill, and
// the one swapped out returns.
bool SwapTeamCharactersView::isExcludeCard(const CharacterCard& card) const
{
    return _profile.isCardIdInTheTeam(card.id());
}

void SwapTeamCharactersView::onCardClicked(const std::shared_ptr<CharacterCard>& card)
{
    // A refill can change the list's selection and report it here. After a swap or removal that
    // must not wipe the card in focus.
    if (_isRefillingSilently)
        return;
    _chosenCard = _currentFocusCard = card;
    showStats();
}

// Swaps only if the tapped card still has the focus. Tap card A, then a slot, and the slot's card
// has the focus; the next tap on A merely takes it back, and one more performs the swap.
void SwapTeamCharactersView::cardSecondClick()
{
    if (_currentFocusCard == selectedCard())
        onSwapClicked();
    else
        _currentFocusCard = selectedCard();
}

void SwapTeamCharactersView::onSlotSelected(const std::shared_ptr<CharacterCard>& card)
{
    _swapOutCard = _currentFocusCard = card;
    showStats();
}

void SwapTeamCharactersView::onTeamSwitched()
{
    // The list goes first: dropping its chosen card takes the focus, which the slot's card must end up with.
    _chosenCard = nullptr;
    refillCards();
    updateTeam();
}

// Takes the chosen card out of its field, so another call does nothing until a card is chosen
// again. The selected slot's card leaves; with none selected, a full team gives up its last
// member, while a team with room loses nobody and gains the card.
void SwapTeamCharactersView::onSwapClicked()
{
    const auto card = std::exchange(_chosenCard, nullptr);
    if (!card)
        return;

    const auto& ids = _profile.currentTeamCharacterIds();
    const bool isFull = std::ssize(ids) >= Constants::MAX_TEAM_CREWS;
    const auto leaving = !_swapOutCard && isFull ? _profile.getCharacterById(ids.back()) : _swapOutCard;
    _profile.swapCardInTeam(leaving.get(), card.get());
    _player->saveTeamCards();

    updateTeam();
    // The slots must have their new data first. The card is looked up after the swap, because it
    // has no place in the team before: as third member it gets index 2.
    _currentTeam->forceSelectedIndex(static_cast<int>(std::ranges::find(ids, card->id()) - ids.begin()));
    refillCardsSilently();
}

// Needs a slot's card in _swapOutCard; without one nothing is changed or saved. The null passed to
// the profile means that nobody takes the place.
void SwapTeamCharactersView::removeCharacterFromTeam()
{
    const auto card = std::exchange(_swapOutCard, nullptr);
    if (!card)
        return;

    _profile.swapCardInTeam(card.get(), nullptr);
    _player->saveTeamCards();

    updateTeam(true);
    refillCardsSilently();
}

// Clears both the cards held here and the highlights in the two controls, so that the stats window
// and the selections keep agreeing.
void SwapTeamCharactersView::onClearSelections()
{
    _chosenCard = _currentFocusCard = _swapOutCard = nullptr;
    _currentTeam->clearSelection();
    _characterList->clearSelection();
    showStats();
}

void SwapTeamCharactersView::openForFocusCard(MenuId menu)
{
    if (!_currentFocusCard)
        return;
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
    requestMenuSwitch(*this, menu, {.card = _currentFocusCard});
}

void SwapTeamCharactersView::updateTeam(bool selectLastCard)
{
    _currentTeam->setData(teamSlotsOf(_profile), selectLastCard);
}

void SwapTeamCharactersView::refillCards()
{
    _noCardNotice->setVisible(populateCards() == 0);
}

void SwapTeamCharactersView::refillCardsSilently()
{
    _isRefillingSilently = true;
    refillCards();
    _isRefillingSilently = false;
}

// The outgoing card comes first, the incoming one second; either may be null.
void SwapTeamCharactersView::showStats()
{
    _statsWindow->setUpStats(_swapOutCard.get(), _chosenCard.get());
}

void SwapTeamCharactersView::onShowContent()
{
    if (Tutorial::isInTutorialState(Constants::TUTORIAL_ACTIVATE_ADD_LANTERN))
        showTutorial();
}

void SwapTeamCharactersView::showTutorial()
{
    constexpr int SECOND_SLOT = 1;
    // Strips the team down to its first member. Later members move up after each removal, so index
    // 1 is removed every time: with four members the loop runs three times. Each removal is saved.
    while (std::ssize(_profile.currentTeamCharacterIds()) > SECOND_SLOT) {
        _swapOutCard = _profile.getCharacterById(_profile.currentTeamCharacterIds()[SECOND_SLOT]);
        // An id without a card would make the removal do nothing, and the loop would never end.
        if (!_swapOutCard)
            break;
        removeCharacterFromTeam();
    }

    auto& slots = _currentTeam->teamList();
    // The removals have just changed the slots, and the bounds of the second one are read right
    // below, so the layout cannot wait for the next frame.
    slots.validate();
    if (!Tutorial::showStep(Constants::TUTORIAL_STEP_SELECT_EMPTY_SLOT,
                            slots.rendererAt(SECOND_SLOT)->boundsIn(nullptr)))
        return;
    Tutorial::onStepComplete({*this, [this] {
                                  // Selects the emptied slot, so that Lantern goes there.
                                  _currentTeam->forceSelectedIndex(SECOND_SLOT);
                                  showCharacterTutorial(Constants::TUTORIAL_STEP_SELECT_LANTERN,
                                                        &SwapTeamCharactersView::showLanternDetails);
                              }});
}

// Runs twice, first leading to showLanternDetails and then to addLantern. The step can be shown
// only when revealCard reports the tile's place, hence the callback; the next method is hooked up
// only if the step was really shown.
void SwapTeamCharactersView::showCharacterTutorial(const char* stepId, void (SwapTeamCharactersView::*next)())
{
    const auto isLantern = [](const CharacterCard& card) { return card.getRefId() == LANTERN; };
    const auto highlight = [this, stepId, next](const Rect& tile) {
        if (Tutorial::showStep(stepId, tile))
            Tutorial::onStepComplete({*this, [this, next] { (this->*next)(); }});
    };
    revealCard(isLantern, {*this, highlight});
}

void SwapTeamCharactersView::showLanternDetails()
{
    // Stands in for a tap on the tile: addLantern later relies on that card being the chosen one.
    if (const auto tile = getCharacterInList(LANTERN))
        tile->setSelected(true);
    if (!Tutorial::showStep(Constants::TUTORIAL_STEP_SHOW_CHARACTER_DETAILS, _statsWindow->boundsIn(nullptr)))
        return;

    _isLockedByTutorial = true;
    setTouchable(false);
    Tutorial::onStepComplete({*this, [this] {
                                  // Touches come back before the next step, which asks the player
                                  // to tap the tile.
                                  onTutorialEnded();
                                  showCharacterTutorial(Constants::TUTORIAL_STEP_ADD_LANTERN,
                                                        &SwapTeamCharactersView::addLantern);
                              }});
}

void SwapTeamCharactersView::addLantern()
{
    // Goes the same way as a second tap, so the team is saved and slots and grid are refreshed.
    onSwapClicked();
    Tutorial::showStep(Constants::TUTORIAL_STEP_ADD_LANTERN_END);
}

void SwapTeamCharactersView::onTutorialEnded()
{
    // Lifts only the lock set by showLanternDetails; called at another time, or twice, it changes
    // nothing.
    if (std::exchange(_isLockedByTutorial, false))
        setTouchable(true);
}

} // namespace tarrowind
