/*
 * Stacks a localized text between two copies of the same line image, centres all three on a common
 * width and takes its own size from them.
 */
#include "game/features/guidance/tutorial/TapAnywhereToContinueLabel.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Label.h"
#include "game/model/content/Localization.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"

#include <algorithm>

namespace tarrowind {

TapAnywhereToContinueLabel::TapAnywhereToContinueLabel() : SpriteBase(false, 0, 0)
{
    constexpr double SPACE_ABOVE = 8;
    constexpr double SPACE_BELOW = 2;

    const auto text =
        addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 18),
                             Localization::getText("tapAnywhereToContinueText")));
    // The layout below reads the label's size at once, so the label is validated first.
    text->validate();
    const auto top = addChild(EmbeddedAssets::manager().getImage("fadingLine"));
    const auto bottom = addChild(EmbeddedAssets::manager().getImage("fadingLine"));

    // The wider of text and line sets the width: a text of 200 under a line of 260 gives 260, with
    // the text at x 30.
    const double width = std::max(text->width(), top->width());
    const double height = SPACE_ABOVE + text->height() + SPACE_BELOW;
    text->setPosition((width - text->width()) / 2, SPACE_ABOVE);
    top->setPosition((width - top->width()) / 2, 0);
    bottom->setPosition((width - bottom->width()) / 2, height - bottom->height());
    setSize(width, height);
}

} // namespace tarrowind
