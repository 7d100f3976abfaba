/*
 * Shows one tarot card at full size with its state, beside two tabs whose panes describe it.
 * setInfo is the entry: it stores the card, asks for its picture, restarts the refill countdown
 * and fills the pane on view. Whether the card is locked, equipped or grey is read from the
 * signed-in player's profile by the card's id, while the counts and the countdown come from the
 * card that was passed in. A pane that is not on view gets the card when its tab is opened.
 */
#include "game/features/collection/tarot/TarotCardInfo.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/render/Filter.h"
#include "engine/ui/ScreenNavigator.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/TabBar.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/features/collection/tarot/TarotCardPanes.h"
#include "game/model/cards/TarotCard.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/AnimationClockController.h"

namespace tarrowind {

namespace {

constexpr Size CARD_SIZE{158, 303};
constexpr double TAB_WIDTH = 65;
constexpr double CARD_TOP = 16;
constexpr double PANE_BOTTOM = 14;
/// The bordered box holds the counter and the buttons, and the description's text ends just above it.
constexpr double BOX_TOP = TarotCardInfo::HEIGHT - PANE_BOTTOM - TarotCardDescription::TEXT_BOTTOM + 6;
// With the present numbers the box starts at 500 - 14 - 162 + 6 = 330, and the badge, which hangs
// 10 below the card, ends at 16 + 303 + 10 = 329. That leaves one unit, so a taller card or a
// larger TEXT_BOTTOM stops the build here.
static_assert(BOX_TOP >= CARD_TOP + CARD_SIZE.height + 10, "the box lies below the card and the foot of its badge");

} // namespace

LockedTarotSprite::LockedTarotSprite() : SpriteBase(false, 157, 108)
{
    setLayout(AnchorLayout{});
}

void LockedTarotSprite::onInitialize()
{
    // Half-transparent black, so the picture beneath still shows through. The lock is added after
    // the veil and so is drawn on top of it.
    const auto veil = addChild(make<Quad>(157, 108, 0x000000));
    veil->setAlpha(0.5);
    setLayoutData(*addChild(LobbyAssets::manager().getImage("lock")), centerInParent());
}

void TarotInfoTabButton::setSelected(bool selected)
{
    ToggleButton::setSelected(selected);
    updateIconAlpha();
}

// Sets the alpha again before drawing, because an icon given to the tab after its last selection
// change would otherwise keep its own alpha until the next one.
void TarotInfoTabButton::draw()
{
    updateIconAlpha();
    ToggleButton::draw();
}

void TarotInfoTabButton::updateIconAlpha()
{
    if (const auto& icon = defaultIcon())
        icon->setAlpha(isSelected() ? 1 : 0.4);
}

TarotCardInfo::TarotCardInfo() : SpriteBase(true, MAX_WIDTH, HEIGHT)
{
    setLayout(AnchorLayout{});
    // A saturation of -1 takes out all colour. The one filter is kept for the panel's lifetime and
    // put on or taken off the picture by updateFilter.
    const auto greyscale = make<ColorMatrixFilter>();
    greyscale->adjustSaturation(-1);
    _greyscale = greyscale;
}

// Builds the card side, then the tabs and the navigator. The order at the end matters: showTab
// uses the navigator and its screens, so these must exist before the tab bar gets its items.
void TarotCardInfo::onInitialize()
{
    const auto& lobby = LobbyAssets::manager();
    setBackgroundSkin(ExtendedAssetManager::getScale9ImageByTextures(UITheme::menuBackgroundFadeUpTextures()));
    _lowerBox = addChild(make<LayoutGroup>());
    _lowerBox->setName("tarotLowerBox");
    UITheme::customBorderInitializer(*_lowerBox, 6, 6, BOX_TOP, 6);

    const auto cardGroup = addChild(make<LayoutGroup>(AnchorLayout{}));
    cardGroup->setSize(CARD_SIZE.width, CARD_SIZE.height);
    setLayoutData(*cardGroup, AnchorLayoutData{.top = CARD_TOP, .left = 16});
    _image = cardGroup->addChild(make<CustomImageLoader>());
    _image->setName("tarotCardImage");
    _image->setSize(CARD_SIZE.width, CARD_SIZE.height);
    // The filter is chosen when a picture has arrived. By then _tarotCardID names the card last
    // passed to setInfo, which stores the id before it sets the source.
    _image->complete.add(*this, &TarotCardInfo::updateFilter);
    _lock = cardGroup->addChild(make<LockedTarotSprite>());
    _lock->setVisible(false);
    setLayoutData(*_lock, centerInParent());
    _badge =
        cardGroup->addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 18),
                                        Localization::getText("EQUIPPED")));
    _badge->setName("equippedBadge");
    _badge->setBackgroundSkin(lobby.getScale9Image("send-home", 24, 24, 2, 2));
    _badge->setPadding({.top = 6, .right = 14, .bottom = 6, .left = 14});
    _badge->setVisible(false);
    setLayoutData(*_badge, AnchorLayoutData{.bottom = -10, .horizontalCenter = 0});

    refillGroup = addChild(make<LayoutGroup>(VerticalLayout{.gap = 2, .horizontalAlign = HorizontalAlign::Center}));
    refillGroup->setWidth(CARD_SIZE.width + 20);
    setLayoutData(*refillGroup, AnchorLayoutData{.top = 18, .left = 6, .topAnchorDisplayObject = cardGroup});
    usesLeftLabel = refillGroup->addChild(
        make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_ITALIC_DESC(), 26)));
    usesLeftLabel->setName("tarotUsesLeft");
    usesLeftLabel->setBackgroundSkin(lobby.getScale9Image("tarotCounter", 22, 22, 1, 1));
    usesLeftLabel->setPadding({.right = 14, .left = 14});
    refillsInLabel = refillGroup->addChild(
        make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_DESC(), 16, UITheme::GREY),
                    Localization::getText("refillsIn")));
    refillCountDown =
        refillGroup->addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 20)));
    refillCountDown->setName("tarotRefillCountDown");

    // The tabs and the panes begin 32 to the right of the card's width, at 158 + 32 = 190.
    const auto right = CARD_SIZE.width + 32;
    _tabs = addChild(make<TabBar>());
    _tabs->setGap(2);
    _tabs->setDistributeTabSizes(false);
    _tabs->setTabFactory([] { return make<TarotInfoTabButton>(); });
    _tabs->setTabInitializer([&lobby](ToggleButton& tab, int index) {
        const auto skin = [&lobby] { return lobby.getScale3Image("tabs-allheroes", 20, 20); };
        auto normal = skin();
        normal->setAlpha(0.3);
        tab.setDefaultSkin(normal);
        tab.setDefaultSelectedSkin(skin());
        // The index follows the order of the items set at the end of onInitialize: 0 is the
        // description, 1 the locations.
        tab.setDefaultIcon(lobby.getImage(index == 0 ? "button_bio" : "locationTabIcon"));
        tab.setSize(TAB_WIDTH, 52);
    });
    setLayoutData(*_tabs, AnchorLayoutData{.top = 14, .left = right});

    _navigator = addChild(make<ScreenNavigator>());
    setLayoutData(
        *_navigator,
        AnchorLayoutData{.top = 4, .right = 10, .bottom = PANE_BOTTOM, .left = right, .topAnchorDisplayObject = _tabs});
    _description = make<TarotCardDescription>();
    _locations = make<TarotCardLocations>();
    _navigator->addScreen(TAB_TAROT_DESC, _description);
    _navigator->addScreen(TAB_TAROT_LOCATION, _locations);
    // The description pane sends this event and it bubbles, so it can be heard here on the
    // navigator.
    _navigator->addEventListener(TarotCardDescription::EQUIP_BUTTON_CLICKED, *this,
                                 [this](const TarotEquipClickEvent& event) {
                                     // The badge follows the event itself: an id equal to the
                                     // shown card's turns it on, and an event without an id, which
                                     // asks for the card to be put away, turns it off.
                                     _badge->setVisible(event.tarotId && *event.tarotId == _tarotCardID);
                                 });

    // Connected before the items are set, so that a selection made while the bar is being filled
    // would still open its screen.
    _tabs->changed.add(*this, &TarotCardInfo::showTab);
    _tabs->setItems({{TAB_TAROT_DESC, ""}, {TAB_TAROT_LOCATION, ""}});
}

// The card must not be null, as its id is read at once. Card and id are stored first because the
// steps below read them from the members.
void TarotCardInfo::setInfo(std::shared_ptr<TarotCard> card)
{
    _tarotCardData = std::move(card);
    _tarotCardID = _tarotCardData->id();
    _image->setSource(DynamicAssets::getTarotCardImagePath(_tarotCardID));

    // Stops the countdown of the card shown before; updateRefillText starts a new one if this card
    // needs it.
    if (animTimer)
        animTimer->dispose();
    updateRefillText();
    fillActivePane();

    const auto& equipped = signedInProfile().equippedTarotCard();
    _badge->setVisible(equipped && equipped->id() == _tarotCardID);
    // The box frames the counter and the buttons, which a locked card has not: its text reaches the foot instead.
    // Set with the card, not once its picture has come, which a picture that fails to load never does.
    const auto owned = signedInProfile().getTarotCard(_tarotCardID);
    // The profile's own entry decides. A card that the profile does not know counts as locked,
    // just like one it holds but has not unlocked.
    const bool unlocked = owned && owned->unlocked();
    _lowerBox->setVisible(unlocked);
    refillGroup->setVisible(unlocked);
    _lock->setVisible(!unlocked);
}

bool TarotCardInfo::hasUsesMissing() const
{
    return _tarotCardData && _tarotCardData->numCardsLeft() < _tarotCardData->maxAmount();
}

// Writes the counter and the time left, and plans its own next run while uses are missing. At 2 of
// 3 it shows "2/3" and calls itself again after the delay; once it finds 3 of 3 it shows "3/3" and
// plans nothing, so the countdown ends by itself.
void TarotCardInfo::updateRefillText()
{
    // On a repeat run this is the call that has just fired, so it is let go without being
    // disposed. setInfo disposes of a pending one before it comes here.
    animTimer.reset();
    if (!_tarotCardData)
        return;
    const int max = _tarotCardData->maxAmount();
    const int left = _tarotCardData->numCardsLeft();
    refillCountDown->setText(_tarotCardData->timeLeftStr());
    usesLeftLabel->setText(std::to_string(left) + "/" + std::to_string(max));
    if (left < max)
        animTimer = AnimationClockController::delayCall(*this, 1, [this] { updateRefillText(); });
    // The description pane is told just while it is on view. When it is opened later,
    // fillActivePane gives it the current state.
    if (_navigator->activeScreenID() == TAB_TAROT_DESC)
        _description->setRefillState(left < max);
}

// Colour needs three things: the card is in the profile, it is unlocked and it has a use left. An
// unlocked card at 0 of 3 is therefore grey, though it carries no lock.
void TarotCardInfo::updateFilter()
{
    const auto card = signedInProfile().getTarotCard(_tarotCardID);
    _image->setFilter(card && card->unlocked() && card->numCardsLeft() > 0 ? nullptr : _greyscale);
}

// The tab ids double as the screen ids, so the chosen tab's id opens its pane directly. The screen
// is switched before the pane is filled, because fillActivePane goes by the navigator's active
// screen.
void TarotCardInfo::showTab()
{
    if (const auto* tab = _tabs->selectedItem()) {
        _navigator->showScreen(tab->id);
        fillActivePane();
    }
}

void TarotCardInfo::fillActivePane()
{
    // A tab can be opened before a card has been chosen; the pane then stays as it is until
    // setInfo fills it.
    if (!_tarotCardData)
        return;
    if (_navigator->activeScreenID() == TAB_TAROT_DESC) {
        _description->setInfo(_tarotCardData);
        _description->setRefillState(hasUsesMissing());
    } else if (_navigator->activeScreenID() == TAB_TAROT_LOCATION) {
        _locations->setInfo(_tarotCardData);
    }
}

// The pending call is stopped first, since it would write to labels of a panel that is gone. The
// filter goes last, after the base class's own disposal, because the picture may hold it until
// then.
void TarotCardInfo::onDispose()
{
    if (animTimer)
        animTimer->dispose();
    SpriteBase::onDispose();
    _greyscale->dispose();
}

} // namespace tarrowind
