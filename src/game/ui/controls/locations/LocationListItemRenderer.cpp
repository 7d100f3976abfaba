/*
 * Shows one place as a row: a note on its kind, a button with its name, and a second note while it
 * is locked. The constructor builds the children once; commitData() then adapts them to the
 * current place, and tintButton() gives the button its colours. A tap on the button is passed on
 * as the row's onTriggered.
 */
#include "game/ui/controls/locations/LocationListItemRenderer.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "engine/ui/scrolling/ListBase.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

LocationListItemRenderer::LocationListItemRenderer()
    : _frame(EmbeddedAssets::manager().getScale9Image("popup", 30, 30, 10, 10))
{
    setLayout(VerticalLayout{.gap = 4,
                             .padding = MARGIN,
                             .horizontalAlign = HorizontalAlign::Center,
                             .verticalAlign = VerticalAlign::Middle});
    setBackgroundSkin(_frame);

    const auto noteFont = TextRenderUtils::createRenderer(FontHelper::ROBOTO_ITALIC_DESC(), 18);
    _description = addChild(make<Label>(noteFont));
    _button = addChild(make<Button>());
    _button->setHeight(BUTTON_HEIGHT);
    _button->onTriggered.add(*this, [this] { onTriggered.dispatch(); });
    setLayoutData(*_button, VerticalLayoutData{.percentWidth = 94});
    _notAvailable = addChild(make<Label>(noteFont, Localization::getText("characterLocationNotUnlocked")));
    setButtonFontSize(DEFAULT_FONT_SIZE);
}

void LocationListItemRenderer::setButtonFontSize(double size)
{
    _button->setLabelFactory(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_DESC(), size));
}

void LocationListItemRenderer::commitData()
{
    // A hidden label must also leave the layout, or it would still take up room in the column.
    const auto show = [](Label& label, bool isShown) {
        label.setVisible(isShown);
        setIncludeInLayout(label, isShown);
    };
    const auto& place = data();
    const bool isDraw = place.locType == EnchantMonsterLocation::CTA;
    const bool isTimed = place.locType == EnchantMonsterLocation::TIMED;

    // Without an owner, or while the owner's width is still 0, the row keeps the width it has.
    if (owner() && owner()->actualWidth() > 0)
        setWidth(owner()->actualWidth());
    _frame->setVisible(!isDraw);
    show(*_description, !isDraw);
    show(*_notAvailable, place.isLocked);
    _button->setLabel(place.name);
    _button->setEnabled(!place.isLocked);

    // The note's text can stay as it was, since the note is hidden for this kind.
    if (isDraw) {
        setHeight(63);
        tintButton(0xC98193);
        return;
    }
    // A locked place gets 32 more in height, for the second note.
    setHeight(place.isLocked ? 130 : 98);
    tintButton(isTimed ? 0xFFD766 : 0x72AADC);
    _description->setText(Localization::getText(isTimed ? "characterLocationSpecial" : "characterLocationCampaign"));
}

void LocationListItemRenderer::tintButton(std::uint32_t tint)
{
    const auto skin = [](std::uint32_t color) {
        auto image = LobbyAssets::manager().getScale9Image("button_location", 24, 24, 2, 2);
        image->setColor(color);
        return image;
    };
    _button->setDefaultSkin(skin(tint));
    // Halves each colour channel: the shift moves a channel's lowest bit into the top of the next
    // one, and the mask clears it there. 0xFFD766 becomes 0x7FEBB3 and then 0x7F6B33.
    _button->setDownSkin(skin(tint >> 1 & 0x7F7F7F));
    _button->setDisabledSkin(skin(UITheme::MID_GREY));
}

} // namespace tarrowind
