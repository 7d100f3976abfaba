/*
 * Builds the quick-combat popup out of two screens that a navigator swaps. The price screen is
 * made first and ends in one of two events: CLOSE, which closes the popup, or CONFIRM, which
 * brings up the fighting screen and is passed on by the popup under the same type. Nothing is
 * spent here: ShowQuickCombatAsyncTask listens on the popup, takes the payment and closes the
 * popup after the verdict. The location id goes from the popup's constructor to the price screen,
 * which reads its prices from that location.
 */
#include "game/features/arena/quickcombat/QuickCombatConfirmPopUp.h"

#include "engine/display/Image.h"
#include "engine/movies/Movie.h"
#include "engine/ui/ScreenNavigator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/shop/TimeProductPackage.h"
#include "game/ui/GlobalParticleLayer.h"
#include "game/ui/MenuParts.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/currency/SpendCurrencyButton.h"
#include "game/ui/controls/currency/StaminaValueLabel.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

namespace {

// While this package runs, both the coin and the gem price are shown as 0; the stamina package
// below waives the energy price alone.
constexpr proto::ProductType QUICK_COMBAT_PACKAGE = proto::ProductType::ProductType_QuickCombat;
constexpr proto::ProductType STAMINA_PACKAGE = proto::ProductType::ProductType_Stamina;

} // namespace

QuickCombatConfirmScreen::QuickCombatConfirmScreen() : SpriteBase(true, 0, 0)
{
    setLayout(AnchorLayout{});
}

void QuickCombatConfirmScreen::setLocationId(std::string locationId)
{
    _locationId = std::move(locationId);
    // The lookup reads the member, since the parameter has been moved from by now. The result may
    // be null, and updatePrices() then counts each cost as 0.
    _location = GameContent::instance().hold(GameContent::instance().getMapLocation(_locationId));
}

void QuickCombatConfirmScreen::onInitialize()
{
    // Set before anything else, because updatePrices() and the package listeners below go through
    // this pointer.
    _player = &signedInPlayer();

    const auto close = addChild(createButtonWithStyle(UITheme::BUTTON_CLOSE_STYLE));
    close->setName("closeButton");
    close->onTriggered.addOnce(*this, [this] { dispatchEvent(Event(CLOSE)); });
    setLayoutData(*close, AnchorLayoutData{.top = -15, .right = -15});

    const auto title = addChild(make<LayoutGroup>());
    MenuParts::fillTitle(*title, Localization::getText("quickCombatPopUpTitle"));
    setLayoutData(*title, AnchorLayoutData{.top = 24, .horizontalCenter = 0});

    const auto message = createLabel(UITheme::bmFrontenacTwentyFourWhiteCenterTextRenderer);
    message->setText(Localization::getText("quickCombatPopUpMessage"));
    setLayoutData(*message, AnchorLayoutData{.top = 130, .right = 60, .left = 60});

    _staminaPrice = addChild(make<StaminaValueLabel>());
    setLayoutData(*_staminaPrice, AnchorLayoutData{.horizontalCenter = 0, .verticalCenter = 10});

    // The plus sign between the stamina price and the buttons is decoration: if the image can't be
    // had, the screen goes without it.
    if (const auto plus = LobbyAssets::manager().getImage("plus")) {
        addChild(plus);
        setLayoutData(*plus, AnchorLayoutData{.horizontalCenter = 0, .verticalCenter = 70});
    }

    const std::string fight = Localization::getText("goToBattleFight");
    // The amount of 0 is only a start value, here and on the gems button; updatePrices() below
    // sets the real ones.
    _coinsButton = addChild(make<SpendCurrencyButton>(proto::Currency::CurrencyCoins, 0, fight));
    _coinsButton->setName("quickCombatCoins");
    _coinsButton->onTriggered.add(
        *this, [this](SpendCurrencyButton& button, proto::Currency currency) { choose(button, currency); });
    _gemsButton = addChild(make<SpendCurrencyButton>(proto::Currency::CurrencyGems, 0, fight));
    _gemsButton->setName("quickCombatGems");
    _gemsButton->onTriggered.add(
        *this, [this](SpendCurrencyButton& button, proto::Currency currency) { choose(button, currency); });
    _orLabel = createLabel(UITheme::bmFrontenacTwentyFourWhiteCenterTextRenderer);
    _orLabel->setText(Localization::getText("quickCombatOrLabel"));

    // Has to run before the layout, which asks whether the gems button is visible, and that is
    // decided in here.
    updatePrices();

    // The layout is fixed now; a package that ends later changes prices and states only.
    const bool showsGems = _gemsButton->visible();
    constexpr double BOTTOM = 40;
    // With gems on offer, the coins button stands 150 left of the centre, the gems button 150
    // right of it and the "or" label between them. Without gems, the coins button takes the centre
    // alone.
    setLayoutData(*_coinsButton,
                  AnchorLayoutData{.bottom = BOTTOM, .horizontalCenter = showsGems ? -BUTTON_OFFSET : 0});
    setLayoutData(*_gemsButton, AnchorLayoutData{.bottom = BOTTOM, .horizontalCenter = BUTTON_OFFSET});
    setLayoutData(*_orLabel, AnchorLayoutData{.bottom = BOTTOM + 16, .horizontalCenter = 0});
    _orLabel->setVisible(showsGems);

    // Only packages that the player holds as the screen opens are listened to. When one runs out,
    // its waived price comes back, for example from 0 to the location's energy cost.
    for (const auto type : {STAMINA_PACKAGE, QUICK_COMBAT_PACKAGE}) {
        if (const auto package = _player->getTimeProduct(type))
            package->timeUpSignal.addOnce(_packageListeners, [this] { updatePrices(); });
    }
}

// Works out the amounts and button states afresh from the location, the packages and the balances,
// so it can be called again at any time after onInitialize(). Example: a cost of 500 coins and no
// gem cost, without a package, gives a coins button of 500, enabled from a balance of 500 up, and
// a hidden gems button.
void QuickCombatConfirmScreen::updatePrices()
{
    const bool hasQuickCombatPackage = _player->hasTimeProduct(QUICK_COMBAT_PACKAGE);
    const int energy = _location ? _location->energyCost : 0;
    // The fees are optional in the content; an absent one counts as 0.
    const int coins = _location ? _location->quickCombatCoinsCost.value_or(0) : 0;
    const int gems = _location ? _location->quickCombatGemsCost.value_or(0) : 0;

    _staminaPrice->setAmount(_player->hasTimeProduct(STAMINA_PACKAGE) ? 0 : energy);

    const int coinsPrice = hasQuickCombatPackage ? 0 : coins;
    _coinsButton->setAmount(coinsPrice);
    // Compared with the price after the waiver, so a player with no coins can still choose a price
    // of 0.
    _coinsButton->setEnabled(_player->profile().coins() >= coinsPrice);

    const int gemsPrice = hasQuickCombatPackage ? 0 : gems;
    _gemsButton->setAmount(gemsPrice);
    _gemsButton->setEnabled(_player->profile().gems() >= gemsPrice);
    // A gem cost of 0 means that gems are not offered, not that the fight is free. While the
    // package runs, the button is shown whatever the cost.
    _gemsButton->setVisible(hasQuickCombatPackage || gems != 0);
}

void QuickCombatConfirmScreen::choose(SpendCurrencyButton& button, proto::Currency currency)
{
    // The first click wins. The flag is set before the event goes out, so a second click on either
    // button can't confirm another payment.
    if (_hasChosen)
        return;
    _hasChosen = true;
    Point origin = button.localToGlobal({0, 0});
    // Moves the origin from the button's left edge to its middle: a button 200 wide at x 300 gives
    // 400.
    origin.x += button.actualWidth() / 2;
    GlobalParticleLayer::addOneShotAnimation(currency == proto::Currency::CurrencyGems ? "crystalShower" : "coinShower",
                                             LobbyAssets::manager(), origin);
    dispatchEvent(QuickCombatCurrencyEvent(CONFIRM, static_cast<unsigned>(currency)));
}

void QuickCombatConfirmScreen::onDispose()
{
    // Dropped before the base class disposes of the screen, so that a package ending later doesn't
    // update labels and buttons that are no longer in use.
    _packageListeners.reset();
    SpriteBase::onDispose();
}

QuickCombatBattleScreen::QuickCombatBattleScreen() : SpriteBase(true, 0, 0)
{
    setLayout(AnchorLayout{});
}

void QuickCombatBattleScreen::onInitialize()
{
    _movie = LobbyAssets::manager().createAnimationMovieInstance("quickCombatLoading", "loading");
    if (_movie) {
        addChild(_movie);
        setLayoutData(*_movie, AnchorLayoutData{.horizontalCenter = 0, .verticalCenter = 100});
        // Registered only when the movie exists, so the callback needs no null check. Without a
        // movie the screen shows just its text.
        enterFrame().add(*this, [this](double seconds) { _movie->advanceTime(seconds); });
    }
    const auto text = createLabel(UITheme::bmFrontenacTwentyFourWhiteCenterTextRenderer);
    text->setText(Localization::getText("quickCombatBattleScreenFightingText"));
    setLayoutData(*text, AnchorLayoutData{.right = 40, .bottom = 50, .left = 40});
}

QuickCombatConfirmPopUp::QuickCombatConfirmPopUp(std::string locationId)
    : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT), _locationId(std::move(locationId))
{
    setBackground();
}

void QuickCombatConfirmPopUp::onInitialize()
{
    _navigator = addChild(make<ScreenNavigator>());
    _navigator->setSize(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT);
    _navigator->addScreen(CONFIRM_SCREEN, [this] {
        const auto screen = make<QuickCombatConfirmScreen>();
        // Handed over before the navigator gets the screen, whose onInitialize() already needs the
        // location for its prices.
        screen->setLocationId(_locationId);
        screen->addEventListenerOnce(QuickCombatConfirmScreen::CLOSE, *this, [this] { close(); });
        screen->addEventListenerOnce(QuickCombatConfirmScreen::CONFIRM, *this,
                                     [this](const QuickCombatCurrencyEvent& event) {
                                         const QuickCombatCurrencyEvent& choice = event;
                                         _navigator->showScreen(BATTLE_SCREEN);
                                         dispatchEvent(choice);
                                     });
        return screen;
    });
    _navigator->addScreen(BATTLE_SCREEN, [] { return make<QuickCombatBattleScreen>(); });
    // Comes last, since the navigator must know a screen before it can show it.
    _navigator->showScreen(CONFIRM_SCREEN);
}

} // namespace tarrowind
