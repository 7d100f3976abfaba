#pragma once

#include "engine/ui/controls/Label.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"

namespace tarrowind {

/// The two looks of the stat panels' texts, both centred.
struct StatLabels {
    static TextRendererFactory titleStyle(std::uint32_t color = TextRenderUtils::WHITE)
    {
        return TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_DESC(), 16, color);
    }

    static TextRendererFactory valueStyle(double size, std::uint32_t color = TextRenderUtils::WHITE)
    {
        return TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), size, color);
    }
};

} // namespace tarrowind
