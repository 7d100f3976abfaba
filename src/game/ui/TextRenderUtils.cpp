/*
 * Packs font, size, color and alignment into factories for text renderers. The plain-text helpers
 * all end in `createTextBlockRenderer()`, while the HTML one returns a factory of its own.
 */
#include "game/ui/TextRenderUtils.h"

#include "game/ui/theme/HTMLTextBlockRenderer.h"

namespace tarrowind {

TextRendererFactory TextRenderUtils::createRenderer(FontDescription font, double size, std::uint32_t color,
                                                    TextAlign align, double leading)
{
    return createTextBlockRenderer({std::move(font), size, color}, leading, align);
}

TextRendererFactory TextRenderUtils::createCenteredRenderer(FontDescription font, double size, std::uint32_t color)
{
    return createRenderer(std::move(font), size, color, TextAlign::Center);
}

TextRendererFactory TextRenderUtils::createTextBlockRenderer(TextFormat format, double leading, TextAlign align)
{
    return textRendererFactory(std::move(format), align, leading);
}

TextRendererFactory TextRenderUtils::createHtmlRenderer(std::string_view css)
{
    // The style sheet is built once, here, and the factory shares it as const with each renderer
    // that it makes.
    return [sheet = std::make_shared<const StyleSheet>(css)] { return make<HTMLTextBlockRenderer>(sheet); };
}

TextRendererFactory TextRenderUtils::createEditorRenderer(double size, std::string fontFamily, std::uint32_t color,
                                                          TextAlign align, bool italic, bool bold)
{
    // The braces fill the font by position, bold before italic, which is the reverse of this
    // function's own parameters.
    return createRenderer({std::move(fontFamily), bold, italic}, size, color, align);
}

} // namespace tarrowind
