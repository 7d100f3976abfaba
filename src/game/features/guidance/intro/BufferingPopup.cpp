/*
 * Shows one localized line of text, centred in the popup.
 */
#include "game/features/guidance/intro/BufferingPopup.h"

#include "engine/ui/controls/Label.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"

namespace tarrowind {

BufferingPopup::BufferingPopup() : PopupBase(NaN, NaN) {}

void BufferingPopup::onInitialize()
{
    const auto text = createLabel(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_DESC(), 30));
    text->setName("videoBuffering");
    text->setText(Localization::getText("videoBuffering"));
    text->setTouchable(false);
    // Anchoring both sides makes the label as wide as the popup less 25 on each side, so its
    // centred text sits in the middle.
    setLayoutData(*text, AnchorLayoutData{.right = MARGIN, .left = MARGIN, .verticalCenter = 0});
}

} // namespace tarrowind
