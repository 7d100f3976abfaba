/*
 * Runs the card draw screen as a chain of states over a table that slides between three panels. A
 * draw button leads through `startDraw` and `changePanel` to the panel of its currency, a picked
 * card sends the draw request, and `onDrawn` takes the answer and starts the reveal. A result
 * popup follows, whose confirmation calls `reset` to slide back. `onTableScrollComplete` serves
 * both directions and tells them apart by the shared purchasing flag, so that flag must be right
 * before a slide ends. `_state` makes handlers ignore events that come at the wrong time.
 */
#include "game/features/draws/CallToArmsContentView.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/ScreenNavigator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/core/Constants.h"
#include "game/core/GameMonitor.h"
#include "game/core/Globals.h"
#include "game/events/MenuEvents.h"
#include "game/features/draws/AvailableRaces.h"
#include "game/features/draws/CallToArmsBulkWinPopUp.h"
#include "game/features/draws/CallToArmsCard.h"
#include "game/features/draws/CallToArmsCurrencySelectionButton.h"
#include "game/features/draws/CallToArmsDrawCommand.h"
#include "game/features/draws/CallToArmsWinPopUp.h"
#include "game/features/draws/CardsSelectionContainer.h"
#include "game/features/draws/DrawEvents.h"
#include "game/features/draws/DrawLabels.h"
#include "game/features/draws/TablePanels.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/shell/MenuAssetsLoadingScreen.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/ui/DisplayUtil.h"
#include "game/ui/GlobalParticleLayer.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/currency/CurrencyDisplay.h"
#include "game/ui/popups/currency/Shortfall.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/DeviceHelper.h"

namespace tarrowind {

namespace {

/// One flag for every call-to-arms screen, as a draw outlives nothing but its screen.
struct PurchasingCard {
    // True from the start of a draw, before any card is picked, until the reveal ends, Back is
    // pressed or the screen is disposed. `close` does nothing while it is set.
    bool value = false;
};

bool isStepByStepTutorial()
{
    return Tutorial::isInTutorialState(Constants::TUTORIAL_ACTIVATE_CALL_TO_ARMS_STEP_BY_STEP);
}

} // namespace

bool CallToArmsContentView::isPurchasingCard()
{
    return global<PurchasingCard>().value;
}

void CallToArmsContentView::setIsPurchasingCard(bool purchasing)
{
    global<PurchasingCard>().value = purchasing;
}

// Only the loading screen exists at first. The other parts are built when the assets are in, so
// code that can run earlier, such as `onDispose` and `onDrawn`, must cope without them.
CallToArmsContentView::CallToArmsContentView() : MenuContent(false)
{
    setLayout(AnchorLayout{});
    _loadingScreen = addChild(make<MenuAssetsLoadingScreen>());
    auto& assets = CTAAssets::manager();
    assets.enqueue("callToArms");
    assets.loadQueue(Callback<double>{*this, &CallToArmsContentView::onAssetsProgress});
}

void CallToArmsContentView::onAssetsProgress(double ratio)
{
    // Progress is reported as a ratio; nothing is built before it reaches 1.
    if (ratio < 1)
        return;
    std::exchange(_loadingScreen, nullptr)->removeFromParent(true);
    setAlpha(0);
    initComponent();
    showContent();
}

// The order counts: the table goes in first so that the rest lies above it, and the notes come
// after the play buttons because they are anchored to them. The state becomes `Main` only when
// everything a draw touches exists.
void CallToArmsContentView::initComponent()
{
    addTable();
    _titleImage = addChild(CTAAssets::manager().getImage("cta-title"));
    setLayoutData(*_titleImage, AnchorLayoutData{.top = 6, .horizontalCenter = 0});
    addRaces();
    addCurrencyDisplays();
    addCardsSelection();
    addPlayButtons();
    addCornerButtons();
    addNotes();
    _state = State::Main;

    if (Tutorial::activateTutorial(Constants::TUTORIAL_ACTIVATE_CALL_TO_ARMS))
        Tutorial::showStep(Constants::TUTORIAL_STEP_CALL_TO_ARMS_DESCRIPTION);
}

void CallToArmsContentView::addTable()
{
    _tableTopScroller = addChild(make<ScreenNavigator>());
    _tableTopScroller->setTouchable(false);
    _tableTopScroller->setSize(DeviceHelper::gameWidth(), DeviceHelper::gameHeight());
    // Coins lie to the left of the main panel and gems to the right, which `startDraw` and `reset`
    // follow when they choose the slide's direction.
    _tableTopScroller->addScreen(COINS_PANEL, [] { return make<TablePanelLeft>(); });
    _tableTopScroller->addScreen(MAIN_PANEL, [] { return make<TablePanelCenter>(); });
    _tableTopScroller->addScreen(GEMS_PANEL, [] { return make<TablePanelRight>(); });
    _tableTopScroller->showScreen(MAIN_PANEL);
    _tableTopScroller->transitionComplete.add(*this, &CallToArmsContentView::onTableScrollComplete);
}

void CallToArmsContentView::addRaces()
{
    const auto corner = addChild(make<LayoutGroup>(HorizontalLayout{.gap = 5, .verticalAlign = VerticalAlign::Middle}));
    _availableRaces = corner->addChild(make<AvailableRaces>());
    const auto help = corner->addChild(createButtonWithStyle(UITheme::BUTTON_HELP_STYLE));
    help->setName("ctaRacesHelp");
    help->onTriggered.add(*this, [] { PopUpManager::instance().addPopUp(make<AvailableRacesInfoPopUp>()); });
    if (DeviceHelper::isTablet())
        corner->setScale(TABLET_SCALE);
    setLayoutData(*corner, AnchorLayoutData{.bottom = 6, .left = 6});
}

void CallToArmsContentView::addCurrencyDisplays()
{
    const auto& profile = signedInProfile();
    _gemsAmount = addChild(make<CurrencyDisplay>(CurrencyDisplay::GEMS, false, 145));
    _gemsAmount->setName("ctaGems");
    _gemsAmount->setAmount(profile.gems());
    setLayoutData(*_gemsAmount, AnchorLayoutData{.right = 10, .bottom = 6});
    _coinsAmount = addChild(make<CurrencyDisplay>(CurrencyDisplay::COINS, false, 145));
    _coinsAmount->setName("ctaCoins");
    _coinsAmount->setAmount(profile.coins());
    // Anchored to the gems display, so the coins sit 5 points to its left.
    setLayoutData(*_coinsAmount, AnchorLayoutData{.right = 5, .bottom = 6, .rightAnchorDisplayObject = _gemsAmount});
}

void CallToArmsContentView::addCardsSelection()
{
    _cardsSelection = addChild(make<CardsSelectionContainer>());
    _cardsSelection->setName("ctaCardsSelection");
    setLayoutData(*_cardsSelection, centerInParent(0, 10));
    // The selection reports three stages: its cards lie on the table, one is picked, and the
    // reveal is over. Each moves the draw on by one step.
    _cardsSelection->addEventListener(CardsSelectionEvent::CARDS_LAID_OUT, *this, [this] { onCardsLaidOut(); });
    _cardsSelection->addEventListener(CardsSelectionEvent::CARD_SELECTED, *this,
                                      [this](const CardsSelectionEvent& event) { onCardSelected(*event.card); });
    _cardsSelection->addEventListener(CardsSelectionEvent::CARD_REVEAL_COMPLETE, *this,
                                      [this] { onCardRevealComplete(); });
}

void CallToArmsContentView::addPlayButtons()
{
    _playButtonsContainer =
        addChild(make<LayoutGroup>(VerticalLayout{.gap = 6, .horizontalAlign = HorizontalAlign::Center}));
    // Builds one row with the coins button, the name and the gems button. It returns the gems
    // button, which only the single draw's row keeps, for the tutorial to point at.
    const auto addRow = [this](const char* nameId, const char* coinType, const char* gemType,
                               void (CallToArmsContentView::*onCoins)(), void (CallToArmsContentView::*onGems)()) {
        const auto row = _playButtonsContainer->addChild(
            make<LayoutGroup>(HorizontalLayout{.gap = 10, .verticalAlign = VerticalAlign::Middle}));
        addDrawButton(*row, coinType, onCoins);
        const auto name = row->addChild(make<DrawTypeName>());
        name->setText(Localization::getText(nameId));
        name->setTextOffsetY(4);
        return addDrawButton(*row, gemType, onGems);
    };
    _singleGemButton =
        addRow("ctaSingleDraw", CallToArmsCurrencySelectionButton::COINS, CallToArmsCurrencySelectionButton::GEMS,
               &CallToArmsContentView::onCoinCardClicked, &CallToArmsContentView::onGemCardClicked);
    addRow("ctaBulkDraw", CallToArmsCurrencySelectionButton::BULK_COINS, CallToArmsCurrencySelectionButton::BULK_GEMS,
           &CallToArmsContentView::onBulkCoinCardClicked, &CallToArmsContentView::onBulkGemCardClicked);
    // Left of the centre, to leave the notes room on the narrowest screens.
    setLayoutData(*_playButtonsContainer, AnchorLayoutData{.top = 96, .horizontalCenter = -70});
}

std::shared_ptr<CallToArmsCurrencySelectionButton>
CallToArmsContentView::addDrawButton(LayoutGroup& row, const char* type, void (CallToArmsContentView::*handler)())
{
    auto button = row.addChild(make<CallToArmsCurrencySelectionButton>(type));
    // The name is what follows the first dot, so "a.b" gives "b". Without a dot, `find` returns
    // `npos`, adding 1 wraps to 0, and the whole type is used.
    button->setName(std::string(type).substr(std::string_view(type).find('.') + 1));
    button->onTriggered.add(*this, [this, handler] { (this->*handler)(); });
    return button;
}

void CallToArmsContentView::addCornerButtons()
{
    _closeButton = addChild(createButtonWithStyle(UITheme::BUTTON_CLOSE_STYLE));
    _closeButton->setName("ctaClose");
    _closeButton->onTriggered.add(*this, &CallToArmsContentView::close);
    setLayoutData(*_closeButton, AnchorLayoutData{.top = 10, .right = 10});

    _backButton = addChild(make<Button>());
    _backButton->setName("ctaBack");
    UITheme::setButtonCommonSkins(*_backButton, "button-back");
    _backButton->validate();
    // Turning about its centre, it keeps its place when mirrored.
    _backButton->alignPivot();
    setIncludeInLayout(*_backButton, false);
    // The position is that of the centre. The right edge lies 10 + 72 + 14 = 96 points from the
    // screen's edge: on a screen 1000 wide, a button 60 wide has its centre at 874.
    _backButton->setPosition(DeviceHelper::gameWidth() - 10 - 72 - 14 - _backButton->width() / 2,
                             10 + _backButton->height() / 2);
    _backButton->setAlpha(0);
    // `setBackButtonVisibility` compares with this, so the button has to start invisible for the
    // first showing to take effect.
    _backButton->setVisible(false);
    _backButton->setTouchable(false);
    _backButton->onTriggered.add(*this, &CallToArmsContentView::onBackButtonPressed);
}

void CallToArmsContentView::addNotes()
{
    _noteSingleDraw = addChild(make<HigherChanceNote>());
    _noteSingleDraw->setText(Localization::getText("callToArmsNote"));
    setLayoutData(*_noteSingleDraw,
                  AnchorLayoutData{.top = 105, .left = 18, .leftAnchorDisplayObject = _playButtonsContainer});
    _noteBulkDraw = addChild(make<HigherChanceNote>());
    _noteBulkDraw->setText(Localization::getText("callToArmsBulkDrawNote"));
    setLayoutData(*_noteBulkDraw,
                  AnchorLayoutData{.top = 310, .left = 18, .leftAnchorDisplayObject = _playButtonsContainer});
}

void CallToArmsContentView::onShowContent()
{
    if (!isStepByStepTutorial())
        return;
    // The tutorial keeps touches from the real button, so its step's end starts the draw. The copy over the dim is a
    // button of the same kind, price and all.
    const auto copy = make<CallToArmsCurrencySelectionButton>(CallToArmsCurrencySelectionButton::GEMS);
    Tutorial::showStep(Constants::TUTORIAL_STEP_CALL_TO_ARMS_STEP_BY_STEP_CRYSTAL_SELECT,
                       DisplayUtil::getGlobalBounds(*_singleGemButton), copy);
    Tutorial::onStepComplete({*this, [this](const std::string& step) {
                                  // Other steps, such as the card selection, end through the same
                                  // callback and must not start another draw.
                                  if (step == Constants::TUTORIAL_STEP_CALL_TO_ARMS_STEP_BY_STEP_CRYSTAL_SELECT)
                                      onGemCardClicked();
                              }});
}

void CallToArmsContentView::onDrawClicked(bool useGem, bool bulkPurchase)
{
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
    // The tutorial and the buttons both come through here, and a draw can start only from the main
    // panel at rest.
    if (_state != State::Main)
        return;
    const auto currency = useGem ? proto::Currency::CurrencyGems : proto::Currency::CurrencyCoins;
    // When the balance falls short, the buttons rest for a moment, so that quick taps don't ask
    // again at once.
    if (affordsOrShowsShortfall(currency, CallToArmsDrawCommand::priceOf(useGem, bulkPurchase)))
        startDraw(useGem, bulkPurchase);
    else
        playContainerTouchableCooldown();
}

void CallToArmsContentView::startDraw(bool useGem, bool bulkPurchase)
{
    // Set now and not at the request, since the end of the slide reads it to know that cards are
    // to be laid out. It also keeps `close` from leaving during the draw.
    setIsPurchasingCard(true);
    _state = State::Leaving;
    _playButtonsContainer->setTouchable(false);
    _closeButton->setTouchable(false);
    // A fade-in may still be running, and its end would make the button touchable again in the
    // middle of the draw.
    AnimationClockController::removeAnimations(*_closeButton);
    AnimationClockController::animate(*_closeButton, BUTTON_FADE_SECONDS, {.alpha = 0});
    // Mirrored for coins, whose panel lies on the other side of the main one.
    _backButton->setScaleX(useGem ? 1 : -1);
    _useGem = useGem;
    _bulkPurchase = bulkPurchase;
    // The selection has to know both choices before `fadeIn`, which runs when the slide ends.
    _cardsSelection->setUseGem(useGem);
    _cardsSelection->setBulkPurchase(bulkPurchase);

    for (const auto& faded :
         {_titleImage, std::shared_ptr<DisplayObject>(_noteSingleDraw), std::shared_ptr<DisplayObject>(_noteBulkDraw)})
        mainScheduler().tween(*faded, FADE_SECONDS, {.alpha = 0});
    // The table starts to move only when the buttons have faded out.
    AnimationClockController::animate(*_playButtonsContainer, FADE_SECONDS,
                                      {.alpha = 0, .onComplete = {*this, [this] {
                                                                      if (_useGem)
                                                                          changePanel(GEMS_PANEL, true);
                                                                      else
                                                                          changePanel(COINS_PANEL, false);
                                                                  }}});
}

void CallToArmsContentView::changePanel(const char* panel, bool slideLeft)
{
    // On the way out, the currency that isn't being spent fades: a gems draw hides the coins. On
    // the way back both are left as they are, and `onTableScrollComplete` fades them in.
    if (panel != std::string_view(MAIN_PANEL))
        AnimationClockController::animate(_useGem ? *_coinsAmount : *_gemsAmount, FADE_SECONDS, {.alpha = 0});
    // The transition must be set before `showScreen`, which starts the slide.
    _tableTopScroller->setTransition(
        {.kind = slideLeft ? ScreenTransition::Kind::SlideLeft : ScreenTransition::Kind::SlideRight});
    _tableTopScroller->showScreen(panel);
}

void CallToArmsContentView::onTableScrollComplete()
{
    mainScheduler().tween(*_titleImage, FADE_SECONDS, {.alpha = 1});
    // On the way out `startDraw` has set the flag; on the way back `onCardRevealComplete` or
    // `onBackButtonPressed` has cleared it.
    if (isPurchasingCard()) {
        _playButtonsContainer->setVisible(false);
        _state = State::Choosing;
        // The step-by-step tutorial offers no way back from the cards.
        if (!isStepByStepTutorial())
            setBackButtonVisibility(true);
        _cardsSelection->fadeIn();
        return;
    }
    // From here on the table is back at the main panel, and a new draw may start.
    _state = State::Main;
    _playButtonsContainer->setTouchable(true);
    _playButtonsContainer->setVisible(true);
    for (const auto& note : {_noteSingleDraw, _noteBulkDraw})
        mainScheduler().tween(*note, FADE_SECONDS, {.alpha = 1});
    for (const auto& shown :
         {std::shared_ptr<DisplayObject>(_playButtonsContainer), std::shared_ptr<DisplayObject>(_gemsAmount),
          std::shared_ptr<DisplayObject>(_coinsAmount)})
        AnimationClockController::animate(*shown, FADE_SECONDS, {.alpha = 1});
    fadeCloseButtonIn();
}

void CallToArmsContentView::fadeCloseButtonIn()
{
    // After Back this runs twice, once at the press and once at the end of the slide. Removing the
    // earlier fade leaves a single one, and the button takes touches only when it is fully in.
    AnimationClockController::removeAnimations(*_closeButton);
    AnimationClockController::animate(
        *_closeButton, BUTTON_FADE_SECONDS,
        {.alpha = 1, .onComplete = {*this, [this] { _closeButton->setTouchable(true); }}});
}

void CallToArmsContentView::playContainerTouchableCooldown()
{
    // While one cooldown runs, another call neither prolongs it nor adds a second timer.
    if (std::exchange(_playContainerCooldownOn, true))
        return;
    _playButtonsContainer->setTouchable(false);
    AnimationClockController::delayCall(*this, COOLDOWN_SECONDS, [this] {
        _playContainerCooldownOn = false;
        // If a draw has started meanwhile, the buttons stay untouchable until
        // `onTableScrollComplete` gives them back.
        if (_state == State::Main)
            _playButtonsContainer->setTouchable(true);
    });
}

void CallToArmsContentView::onCardsLaidOut()
{
    if (isStepByStepTutorial())
        Tutorial::showStep(Constants::TUTORIAL_STEP_CALL_TO_ARMS_STEP_BY_STEP_CARD_SELECT,
                           DisplayUtil::getGlobalBounds(*_cardsSelection));
}

void CallToArmsContentView::onCardSelected(CallToArmsCard& card)
{
    // A pick of cards that are being cleared away, after Back, buys nothing.
    if (_state != State::Choosing)
        return;
    GlobalParticleLayer::addOneShotAnimation(_useGem ? "crystalShower" : "coinShower", LobbyAssets::manager(),
                                             DisplayUtil::getGlobalBounds(card).center(), SHOWER_SECONDS);
    // From the pick on, the draw can't be taken back.
    setBackButtonVisibility(false);
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
    makePurchase();
}

void CallToArmsContentView::makePurchase()
{
    setIsPurchasingCard(true);
    // Set before the event goes out, because `onDrawn` reveals only in this state. An answer that
    // came within the dispatch would otherwise update the balances and show no card.
    _state = State::Requesting;
    dispatchEvent(CallToArmsDrawEvent(CallToArmsDrawEvent::DRAW, _useGem, _bulkPurchase));
}

void CallToArmsContentView::onDrawn(const CallToArmsDrawEvent& drawn)
{
    // Still loading, the screen reads the balances as it is built.
    if (_state == State::Loading)
        return;
    // The balances are refreshed even when this screen didn't ask for the draw.
    const auto& profile = signedInProfile();
    _gemsAmount->setAmount(profile.gems());
    _coinsAmount->setAmount(profile.coins());
    // The player holds the heroes already; a screen opened after the one that asked has nothing to reveal.
    if (_state != State::Requesting)
        return;
    // Leaving `Requesting` at once means that a second answer changes the balances but can't start
    // another reveal.
    _state = State::Revealing;
    if (_bulkPurchase) {
        // The heroes are kept for the popup, which opens only after the reveal has ended.
        _purchasedCards = drawn.cards;
        _cardsSelection->removeBulkCard();
    } else {
        // A single draw's hero is the first card of the answer, which must hold at least one. The
        // almost won ones go to the selection along with it.
        _purchasedCard = drawn.cards.front();
        _cardsSelection->setAndRevealCards(_purchasedCard->graphicId(), drawn.almostWonGraphicIds);
    }
}

void CallToArmsContentView::onCardRevealComplete()
{
    // Cleared before the popup can call `reset`, so that the slide it starts counts as a way back.
    setIsPurchasingCard(false);
    _state = State::Result;
    // Either popup calls `reset` when it is confirmed. `_resultPopup` is kept so that `onDispose`
    // can remove a popup that is still open.
    if (_bulkPurchase)
        _resultPopup = PopUpManager::instance().addPopUp(
            make<CallToArmsBulkWinPopUp>(_purchasedCards, _useGem, Callback<>{*this, &CallToArmsContentView::reset}));
    else
        _resultPopup = PopUpManager::instance().addPopUp(
            make<CallToArmsWinPopUp>(_purchasedCard, Callback<>{*this, &CallToArmsContentView::reset}));
}

void CallToArmsContentView::reset()
{
    _state = State::Returning;
    // The title vanishes at once and fades in again when the table arrives.
    _titleImage->setAlpha(0);
    _noteSingleDraw->setAlpha(0);
    _noteBulkDraw->setAlpha(0);
    // The reverse of the way out: a gems draw slid left, so it returns by sliding right.
    changePanel(MAIN_PANEL, !_useGem);
    setBackButtonVisibility(false);
    _cardsSelection->fadeOut();
}

void CallToArmsContentView::onBackButtonPressed()
{
    // Once a card is picked, Back is still fading out, and a press on it must not undo a draw that
    // has been requested.
    if (_state != State::Choosing)
        return;
    mainScheduler().tween(*_titleImage, FADE_SECONDS, {.alpha = 0});
    // This has to come before `reset`, or the end of the slide would lay out cards again instead
    // of showing the main panel.
    setIsPurchasingCard(false);
    AudioHelper::instance().playAudio(AudioHelper::BACK);
    setBackButtonVisibility(false);
    fadeCloseButtonIn();
    reset();
}

void CallToArmsContentView::setBackButtonVisibility(bool visible)
{
    // After a result the button is long hidden, and the call from `reset` ends here. After Back it
    // is still fading and counts as visible, so that same call restarts the fade-out from its
    // present alpha.
    if (visible == _backButton->visible())
        return;
    // Touches stop at once in both directions and return only at the end of a fade-in.
    _backButton->setTouchable(false);
    AnimationClockController::removeAnimations(*_backButton);
    if (visible) {
        _backButton->setVisible(true);
        AnimationClockController::animate(
            *_backButton, BUTTON_FADE_SECONDS,
            {.alpha = 1, .onComplete = {*this, [this] { _backButton->setTouchable(true); }}});
    } else {
        AnimationClockController::animate(
            *_backButton, BUTTON_FADE_SECONDS,
            {.alpha = 0, .onComplete = {*this, [this] { _backButton->setVisible(false); }}});
    }
}

void CallToArmsContentView::close()
{
    if (isPurchasingCard())
        return;
    goToMainMenu();
}

void CallToArmsContentView::onDispose()
{
    // The flag is shared by all these screens. Left set, it would keep the next one from closing.
    setIsPurchasingCard(false);
    // This takes the cooldown's delayed call, which is registered on the screen itself.
    AnimationClockController::removeAnimations(*this);
    for (const auto& animated :
         {std::shared_ptr<DisplayObject>(_playButtonsContainer), std::shared_ptr<DisplayObject>(_gemsAmount),
          std::shared_ptr<DisplayObject>(_coinsAmount), std::shared_ptr<DisplayObject>(_closeButton),
          std::shared_ptr<DisplayObject>(_backButton)}) {
        // These are null when the screen goes away while still loading.
        if (animated)
            AnimationClockController::removeAnimations(*animated);
    }
    // The member is emptied before the removal, so nothing reached from there finds a selection
    // that is being disposed.
    if (_cardsSelection)
        std::exchange(_cardsSelection, nullptr)->removeFromParent(true);
    // A reload that began as the cards turned lets the reveal open its popup after the others were closed. A game
    // that closes has let go of its popup manager by now, and the stage takes the popup with everything else.
    if (const auto popup = _resultPopup.lock();
        popup && PopUpManager::isInstalled() && PopUpManager::instance().isPopUp(*popup))
        PopUpManager::instance().removePopUp(*popup, true);
    CTAAssets::purge();
    MenuContent::onDispose();
}

} // namespace tarrowind
