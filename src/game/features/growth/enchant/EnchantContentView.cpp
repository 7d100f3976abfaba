/*
 * Runs the enchant screen, with stats, items and hero side by side, and opens it with a success
 * popup when the card has just evolved. The constructor queues and loads the animations, and their
 * arrival decides which hero is shown. From then on the items panel's signals drive the screen:
 * enchanting asks for confirmation, changes the card through the player and refreshes the panels,
 * while evolving switches to another screen. The popup pointer is the state shared between loading
 * and closing, and either of the two may come first.
 */
#include "game/features/growth/enchant/EnchantContentView.h"

#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/features/growth/enchant/EnchantCharacterContainer.h"
#include "game/features/growth/enchant/EnchantItemsContainer.h"
#include "game/features/growth/enchant/EnchantStatsContainer.h"
#include "game/features/growth/evolve/EvolveSuccessPopUp.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/shell/menu/MenuSwitch.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/ui/MenuParts.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/popups/ConfirmOrCancelPopup.h"

namespace tarrowind {

namespace {

// Appended to a graphic id to name its library, so "hero1" gives "hero1Animations".
constexpr char ANIMATIONS[] = "Animations";

} // namespace

EnchantContentView::EnchantContentView(std::shared_ptr<CharacterCard> card,
                                       std::optional<std::string> previousGraphicId)
    : MenuContent(true), _card(std::move(card))
{
    setAlpha(0);
    setLayout(AnchorLayout{});
    // Made here and not in `onInitialize`, because the load started below hands its result to this
    // panel.
    _character = make<EnchantCharacterContainer>(_card);
    if (previousGraphicId) {
        // The card already carries its evolved graphic id, so the old look can come only from the
        // argument.
        _characterGraphicId = *previousGraphicId + ANIMATIONS;
        _evoCharacterGraphicId = _card->graphicId() + ANIMATIONS;
        // Only queued here; `loadCharacters` adds the other hero and loads both together, so
        // completion means that both are ready for the popup.
        LobbyAssets::manager().enqueueFile(DynamicAssets::getCharacterAnimationPath(*_evoCharacterGraphicId));
        _evolveSuccessPopUp = make<EvolveSuccessPopUp>();
        _evolveSuccessPopUp->setEvolvedName(_card->name());
        _evolveSuccessPopUp->addEventListener(PopupBase::POP_UP_CLOSE, *this, [this] { onEvolveSuccessClosed(); });
        PopUpManager::instance().addPopUp(_evolveSuccessPopUp);
    } else {
        _characterGraphicId = _card->graphicId() + ANIMATIONS;
    }
    loadCharacters();
}

void EnchantContentView::loadCharacters()
{
    auto& lobby = LobbyAssets::manager();
    lobby.enqueueFile(DynamicAssets::getCharacterAnimationPath(_characterGraphicId));
    // The callback also gets partial progress, and only a value of exactly 1 counts as done.
    lobby.loadQueue(*this, [this](double progress) {
        if (progress == 1)
            onCharactersLoaded();
    });
}

void EnchantContentView::onCharactersLoaded()
{
    _charactersLoaded = true;
    // While the popup is open, the panel behind it keeps the old hero and the popup gets both
    // names to animate. With no popup, the evolved hero is shown if there was an evolution that
    // has been closed already, and otherwise the card's only one.
    if (_evolveSuccessPopUp) {
        _character->setCharacter(_characterGraphicId);
        _evolveSuccessPopUp->startAnimation(_characterGraphicId, *_evoCharacterGraphicId);
    } else {
        _character->setCharacter(_evoCharacterGraphicId.value_or(_characterGraphicId));
    }
}

void EnchantContentView::onEvolveSuccessClosed()
{
    Debug::log("Evolve Character Success!");
    // An empty pointer tells `onCharactersLoaded` that the popup is gone, so a load that ends
    // later goes straight to the evolved hero.
    _evolveSuccessPopUp.reset();
    _stats->startCharacterEnchantAnimation();
    _items->setUpEnchantmentCostsAndInventoryIcons();
    // A reload closes every popup, this one too while the heroes may still be loading; their load then shows the
    // evolved one.
    if (_charactersLoaded)
        _character->setCharacter(*_evoCharacterGraphicId);
}

void EnchantContentView::onInitialize()
{
    MenuParts::fillTitle(*addChild(make<LayoutGroup>()), Localization::getText("enchantContentTitle"));
    _closeButton = addChild(MenuParts::createCloseButton());
    _closeButton->onTriggered.add(*this, [this] { goToMainMenu(); });
    _backButton = addChild(MenuParts::createBackButton());
    // The card goes along, so that the previous screen can be opened for the same hero.
    _backButton->onTriggered.add(*this, [this] { requestMenuSwitch(*this, MenuId::PREVIOUS, {.card = _card}, true); });

    const auto row = addChild(make<LayoutGroup>(HorizontalLayout{.gap = GAP, .verticalAlign = VerticalAlign::Justify}));
    row->setName("enchantPanels");
    _stats = row->addChild(make<EnchantStatsContainer>(_card));
    _items = row->addChild(make<EnchantItemsContainer>(_card));
    _character->setWidth(CHARACTER_WIDTH);
    row->addChild(_character);
    // Three panels have two gaps between them. The sum is capped at `MAX_ROW_WIDTH` before the
    // scale is worked out, with 10 added as a margin.
    const double width = STATS_WIDTH + EnchantItemsContainer::PANEL_WIDTH + CHARACTER_WIDTH + 2 * GAP;
    row->setScale(MenuParts::scaleToFit(std::min(width, MAX_ROW_WIDTH) + 10));
    setLayoutData(*row, AnchorLayoutData{.top = MenuParts::TITLE_HEIGHT, .bottom = 30, .horizontalCenter = 0});

    _items->enchantButtonClickSignal.add(*this, [this] { enchantCharacter(); });
    _items->evolveButtonClickSignal.add(*this, [this] { evolveCharacter(); });
    turnOnTutorial();
}

void EnchantContentView::turnOnTutorial()
{
    // The order matters: the tutorial is activated only for a player without the forced token, and
    // its step is shown only if that activation succeeds.
    if (!signedInPlayer().playerTokens().hasOnBoardingToken(Constants::TUTORIAL_ACTIVATE_ENCHANT_FORCED) &&
        Tutorial::activateTutorial(Constants::TUTORIAL_ACTIVATE_ENCHANT_OPTIONAL))
        Tutorial::showStep(Constants::TUTORIAL_STEP_ENCHANT_POPUP);
}

void EnchantContentView::enchantCharacter()
{
    // Nothing is changed yet; the work is in the callback that the popup gets for a confirmation.
    PopUpManager::instance().addPopUp(
        make<ConfirmOrCancelPopup>(Localization::getText("areYouSure"), Callback<>{*this, [this] { applyEnchant(); }}));
}

void EnchantContentView::applyEnchant()
{
    auto& player = signedInPlayer();
    // The token is recorded at the first enchant only, which also keeps `turnOnTutorial` from
    // starting the tutorial on later visits.
    if (!player.playerTokens().hasOnBoardingToken(Constants::TUTORIAL_ACTIVATE_ENCHANT_FORCED))
        player.finishOnboarding({Constants::TUTORIAL_ACTIVATE_ENCHANT_FORCED});
    _character->playEnchantAnim();
    AudioHelper::instance().playSting("sting_enchantment");
    // Comes before the two refreshes below, so that the stats and costs are worked out after the
    // enchant and not before it.
    player.enchantCard(_card->id());
    _stats->startCharacterEnchantAnimation();
    _items->setUpEnchantmentCostsAndInventoryIcons();
}

void EnchantContentView::evolveCharacter()
{
    requestMenuSwitch(*this, MenuId::SELECT_EVOLVE_CARDS, {.card = _card}, true);
}

void EnchantContentView::onDispose()
{
    _closeButton->onTriggered.removeAll();
    _backButton->onTriggered.removeAll();
    auto& lobby = LobbyAssets::manager();
    // The libraries are removed by the same names under which they were loaded. The evolved one
    // exists only after an evolution, hence the check.
    lobby.removeAnimationLibraryOrParticleSim(_characterGraphicId);
    if (_evoCharacterGraphicId)
        lobby.removeAnimationLibraryOrParticleSim(*_evoCharacterGraphicId);
    // The base class goes last, after this class has used its buttons and names.
    MenuContent::onDispose();
}

} // namespace tarrowind
