/*
 * Asks the player to confirm a sale, showing the resources it was given in a box at the centre,
 * with an image and a message above. It sells nothing itself: the answer goes back through one of
 * the two callbacks taken at construction. The layout is a chain, so the box has to be made first,
 * then the image anchored to it, then the message anchored to the image.
 */
#include "game/features/team/popups/SellHeroPopUp.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/ResourceItemView.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

SellHeroPopUp::SellHeroPopUp(std::vector<Resource> resources, Callback<> onConfirm, Callback<> onCancel)
    : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT), _resources(std::move(resources)),
      _onConfirm(std::move(onConfirm)), _onCancel(std::move(onCancel))
{
}

void SellHeroPopUp::onInitialize()
{
    setBackground();
    const auto box = addResourceBox();

    const auto eye = addChild(LobbyAssets::manager().getImage("crying-eye"));
    setLayoutData(*eye, AnchorLayoutData{.bottom = 80, .horizontalCenter = 0, .bottomAnchorDisplayObject = box});

    const auto message =
        createLabel(TextRenderUtils::createHtmlRenderer(StringUtils::format(MESSAGE_CSS, FontHelper::ROBOTO_ITALIC())));
    // With a single class, {1} opens its span, {2} is the text and {0} closes the span.
    message->setText(StringUtils::format(
        "{1}{2}{0}",
        StringUtils::generateClassSpanStrings({"lightItalic"}, {Localization::getText("sellHeroPopUpMessage")})));
    message->setSize(BOX_SIZE.width, 100);
    // The message starts 80 - 15 = 65 above the box and is 100 high, so its area reaches 35 into
    // the box. Taking no touches, it doesn't block what lies under it.
    message->setTouchable(false);
    setLayoutData(*message, AnchorLayoutData{.top = 15, .horizontalCenter = 0, .topAnchorDisplayObject = eye});

    addButtons();
}

std::shared_ptr<LayoutGroup> SellHeroPopUp::addResourceBox()
{
    auto box = addChild(make<LayoutGroup>(HorizontalLayout{
        .gap = 15, .horizontalAlign = HorizontalAlign::Center, .verticalAlign = VerticalAlign::Middle}));
    box->setBackgroundSkin(make<Scale9Image>(UITheme::boxBorderTextures()));
    box->setSize(BOX_SIZE.width, BOX_SIZE.height);
    setLayoutData(*box, centerInParent());

    // One view for each resource, in the order given; an empty list leaves the box empty.
    for (const auto& resource : _resources)
        box->addChild(make<ResourceItemView>(resource));
    return box;
}

void SellHeroPopUp::addButtons()
{
    const auto confirm = addChild(createButtonWithStyle(UITheme::BUTTON_BLUE_STYLE));
    confirm->setName("confirmSale");
    confirm->setLabel(Localization::getText("sellHero"));
    // The callback is handed to close() and not called here, so confirming and leaving the popup
    // go together. The close button gets _onCancel in the same way.
    confirm->onTriggered.add(*this, [this] { close(_onConfirm); });
    setLayoutData(*confirm, AnchorLayoutData{.bottom = 20, .horizontalCenter = 0});

    addCloseButton(20, _onCancel);
}

} // namespace tarrowind
