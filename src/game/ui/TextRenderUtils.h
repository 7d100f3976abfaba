#pragma once

#include "engine/ui/controls/TextRenderer.h"
#include "game/ui/FontHelper.h"

namespace tarrowind {

/// Makes the factories that give labels, buttons and inputs their text's look.
struct TextRenderUtils {
    static constexpr std::uint32_t WHITE = 0xFFFFFF;

    /// `createRenderer(FontHelper::ROBOTO_DESC(), 20, 0xF0D78E, TextAlign::Right)`
    static TextRendererFactory createRenderer(FontDescription font, double size = 12, std::uint32_t color = WHITE,
                                              TextAlign align = TextAlign::Left, double leading = 0);
    static TextRendererFactory createCenteredRenderer(FontDescription font, double size, std::uint32_t color = WHITE);
    static TextRendererFactory createTextBlockRenderer(TextFormat format, double leading = 0,
                                                       TextAlign align = TextAlign::Left);
    /// For texts with spans, whose classes the CSS gives a look.
    static TextRendererFactory createHtmlRenderer(std::string_view css);
    /// For what is typed into a text input.
    static TextRendererFactory createEditorRenderer(double size, std::string fontFamily = "_sans",
                                                    std::uint32_t color = WHITE, TextAlign align = TextAlign::Left,
                                                    bool italic = false, bool bold = false);
};

} // namespace tarrowind
