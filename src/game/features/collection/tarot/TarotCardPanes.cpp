/*
 * The two panes of the card panel: one shows a card's texts with the buttons to equip and refill
 * it, the other lists where it can be found. Both keep the card given to setInfo, so it may be set
 * before their children exist, and onInitialize then fills them. The panes do not change the
 * profile themselves: equipping goes out as a bubbling event, refilling opens a popup, and a
 * tapped location asks for a switch to the map.
 */
#include "game/features/collection/tarot/TarotCardPanes.h"

#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "engine/ui/scrolling/ScrollContainer.h"
#include "game/events/MapEvents.h"
#include "game/features/collection/tarot/RefillTarotCardPopUp.h"
#include "game/model/cards/TarotCard.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/shell/menu/MenuSwitch.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/controls/locations/LocationList.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

namespace {

// Compares ids and not pointers, so the card passed in need not be the same object as the
// profile's. With no card equipped the answer is false.
bool isEquipped(const TarotCard& card)
{
    const auto& equipped = signedInProfile().equippedTarotCard();
    return equipped && equipped->id() == card.id();
}

} // namespace

TarotCardDescription::TarotCardDescription() : SpriteBase(true, 0, 0)
{
    setLayout(AnchorLayout{});
}

void TarotCardDescription::onInitialize()
{
    _textArea = addChild(make<ScrollContainer>(VerticalLayout{.gap = 12, .horizontalAlign = HorizontalAlign::Center}));
    _textArea->setName("tarotText");
    _textArea->setHorizontalScrollPolicy(ScrollPolicy::Off);

    // Full width together with word wrap makes the text break at the container's edge and grow
    // downwards, where it can be scrolled.
    const auto addText = [this](FontDescription font, double size, std::uint32_t color) {
        auto label = _textArea->addChild(make<Label>(TextRenderUtils::createCenteredRenderer(font, size, color)));
        label->setWordWrap(true);
        setLayoutData(*label, VerticalLayoutData{.percentWidth = 100});
        return label;
    };
    _name = addText(FontHelper::FRONTENAC_BOLD_DESC(), 25, 0xF0D78E);
    _description = addText(FontHelper::ROBOTO_BOLD_DESC(), 20, 0xFFFFFF);
    _flavor = addText(FontHelper::ROBOTO_ITALIC_DESC(), 18, 0xB4B8C6);

    const auto buttons = addChild(make<LayoutGroup>(
        HorizontalLayout{.gap = 10, .verticalAlign = VerticalAlign::Middle, .distributeWidths = true}));
    setLayoutData(*buttons, AnchorLayoutData{.right = 4, .bottom = 24, .left = 4});
    _equipButton = buttons->addChild(createButtonWithStyle(UITheme::BUTTON_BLUE_STYLE));
    _equipButton->setName("equipTarot");
    _equipButton->onTriggered.add(*this, &TarotCardDescription::onEquipTapped);
    _refillButton = buttons->addChild(createButtonWithStyle(UITheme::BUTTON_BLUE_STYLE));
    _refillButton->setName("refillTarot");
    _refillButton->setLabel(Localization::getText("tarotCardInfoRefillButton"));
    _refillButton->onTriggered.add(*this, [this] {
        if (_card)
            PopUpManager::instance().addPopUp(make<RefillTarotCardPopUp>(_card));
    });
    // A card set earlier was merely stored and is shown now. Without one, updateButtons hides both
    // buttons.
    if (_card)
        setInfo(_card);
    else
        updateButtons();
}

// Once the children exist the card must not be null, as its texts are read straight away. Before
// that it is just kept for onInitialize.
void TarotCardDescription::setInfo(std::shared_ptr<TarotCard> card)
{
    _card = std::move(card);
    if (!_name)
        return;
    _name->setText(_card->name());
    _description->setText(_card->description());
    _flavor->setText(_card->flavorText());
    // A new card starts at the top of its text, wherever the last one had been scrolled to.
    _textArea->setVerticalScrollPosition(0);
    updateButtons();
}

// Enables or disables the refill button and leaves its visibility to updateButtons. Before the
// button exists this has no effect.
void TarotCardDescription::setRefillState(bool enabled)
{
    if (_refillButton)
        _refillButton->setEnabled(enabled);
}

// One button serves both ways: for the equipped card the event carries no id, which asks for it to
// be put away, and for another it carries that card's id.
void TarotCardDescription::onEquipTapped()
{
    if (!_card)
        return;
    // A listener may set another card during the dispatch; the local copy keeps this one alive
    // until the handler is done.
    const auto card = _card;
    dispatchEvent(
        TarotEquipClickEvent(EQUIP_BUTTON_CLICKED, isEquipped(*card) ? std::nullopt : std::optional(card->id())));
    // The profile has changed within the dispatch.
    updateButtons();
}

// Brings both buttons, the text's lower edge and the label into line with the profile. The buttons
// show if the profile holds the card unlocked; the text then ends 162 above the foot, and
// otherwise 10 above it.
void TarotCardDescription::updateButtons()
{
    const auto profileCard = _card ? signedInProfile().getTarotCard(_card->id()) : nullptr;
    const bool visible = profileCard && profileCard->unlocked();
    _equipButton->setVisible(visible);
    _refillButton->setVisible(visible);
    // A locked card has no buttons, nor the box that frames them, so its text may reach the foot.
    setLayoutData(*_textArea,
                  AnchorLayoutData{.top = 10, .right = 10, .bottom = visible ? TEXT_BOTTOM : 10, .left = 10});
    if (_card)
        _equipButton->setLabel(Localization::getText(isEquipped(*_card) ? "UNEQUIP" : "EQUIP"));
}

TarotCardLocations::TarotCardLocations() : SpriteBase(true, 0, 0)
{
    setLayout(AnchorLayout{});
}

void TarotCardLocations::onInitialize()
{
    _label =
        addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_DESC(), 18, UITheme::GREY)));
    _label->setWordWrap(true);

    _list = addChild(make<LocationList>());
    _list->setLayout(VerticalLayout{.gap = 5, .horizontalAlign = HorizontalAlign::Center});
    _list->setButtonTextFontSize(20);
    _list->setWidth(LIST_WIDTH);
    _list->itemTriggered.add(*this, [this](const LocationList::Renderer& row) {
        // The switch to the map comes first, and the location is sent only if that request
        // succeeds. A row without data does nothing.
        if (!row.hasData() || !requestMenuSwitch(*this, MenuId::MAP))
            return;
        dispatchEvent(CenterWorldMapOnLocationEvent(row.data().id, Event::BUBBLES));
    });
    if (_card)
        setInfo(_card);
}

// Fills the list before asking for its count, which decides between two layouts: a heading with
// the list below it, or a lone message in the middle of the pane.
void TarotCardLocations::setInfo(const std::shared_ptr<TarotCard>& card)
{
    _card = card;
    if (!_list)
        return;
    _list->setDataProviderAsTarot(*card);
    if (_list->itemCount() > 0) {
        _label->setText(Localization::getText("tarotCanBeFoundText"));
        _label->setWidth(LIST_WIDTH);
        // The pane is used again for one card after another, so each branch replaces the anchors
        // that the other may have left on the label.
        replaceLayoutData(*_label, AnchorLayoutData{.top = 12, .horizontalCenter = 0});
        _list->setVisible(true);
        // Hung from the label, the list starts 12 below it however many lines the heading wraps
        // to.
        replaceLayoutData(
            *_list, AnchorLayoutData{.top = 12, .bottom = 12, .horizontalCenter = 0, .topAnchorDisplayObject = _label});
    } else {
        _label->setText(Localization::getText("tarotCannotBeFoundText"));
        _label->setWidth(LIST_WIDTH - 20);
        replaceLayoutData(*_label, centerInParent());
        // The hidden list keeps its anchors; the other branch sets them anew before it is needed
        // again.
        _list->setVisible(false);
    }
}

} // namespace tarrowind
