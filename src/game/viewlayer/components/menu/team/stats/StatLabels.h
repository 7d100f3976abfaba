/*
 * Makes both styles through the same helper, so that they differ in font and size alone: a title
 * is fixed at 16, while the caller picks a value's size, and white is the colour unless another is
 * given.
 */
#pragma once

#include "engine/ui/controls/Label.h"
#include "game/utils/FontHelper.h"
#include "game/utils/TextRenderUtils.h"

namespace tarrowind {

/// The two looks of the stat panels' texts, both centred.
struct StatLabels {
    static TextRendererFactory titleStyle(std::uint32_t color = TextRenderUtils::WHITE)
    {
        return TextRenderUtils::createRenderer(FontHelper::ROBOTO_DESC(), 16, color, TextAlign::Center);
    }

    static TextRendererFactory valueStyle(double size, std::uint32_t color = TextRenderUtils::WHITE)
    {
        return TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), size, color, TextAlign::Center);
    }
};

} // namespace tarrowind
