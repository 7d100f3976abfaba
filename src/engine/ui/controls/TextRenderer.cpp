/*
 * Keeps a source text and its format, hands them to the text block as runs, and caches the size
 * that the text has with no line wrapped. A new text or format passes through rebuild(), which
 * asks the overridable createContent() for the runs and drops the cached size. fitToWidth() relies
 * on that size to choose the paragraph width and whether to wrap.
 */
#include "engine/ui/controls/TextRenderer.h"

namespace tarrowind {

TextRenderer::TextRenderer(TextFormat format, TextAlign align, double leading) : _format(std::move(format))
{
    setStyle({.align = align, .leading = leading});
    // Set directly, because a virtual createContent() called from a constructor would not reach a
    // subclass.
    setRuns({{"", _format}});
}

void TextRenderer::setText(std::string text)
{
    if (text == _sourceText)
        return;
    _sourceText = std::move(text);
    rebuild();
}

void TextRenderer::setTextFormat(TextFormat format)
{
    if (format == _format)
        return;
    _format = std::move(format);
    rebuild();
}

void TextRenderer::setTextAlign(TextAlign align)
{
    ParagraphStyle changed = style();
    changed.align = align;
    setStyle(changed);
}

void TextRenderer::setLeading(double leading)
{
    ParagraphStyle changed = style();
    changed.leading = leading;
    setStyle(changed);
    // The leading changes the height of several lines, so the cached size no longer holds.
    _unwrappedSize.reset();
}

std::vector<TextRun> TextRenderer::createContent(const std::string& text)
{
    return {{text, _format}};
}

void TextRenderer::rebuild()
{
    setRuns(createContent(_sourceText));
    _unwrappedSize.reset();
}

Size TextRenderer::unwrappedSize()
{
    if (!_unwrappedSize) {
        const auto sizeOf = [](const TextLayout& lines) { return Size{lines.width(), lines.height()}; };
        // A wrapped block is measured through a separate layout without a width, which leaves its
        // own style alone.
        _unwrappedSize = style().wordWrap ? sizeOf(TextLayout(runs(), {.leading = style().leading})) : sizeOf(layout());
    }
    return *_unwrappedSize;
}

double TextRenderer::fitToWidth(double width, bool wordWrap)
{
    // Most texts get just the width that they asked for, and then keep the layout that measured them.
    const double needed = unwrappedSize().width;
    ParagraphStyle fitted = style();
    // With 80 needed, a width of 80 sets none, 100 sets 100 unwrapped, and 50 wraps if that is
    // allowed.
    fitted.width = width == needed ? std::nullopt : std::optional(width);
    fitted.wordWrap = wordWrap && width < needed;
    setStyle(fitted);
    return layout().height();
}

TextRendererFactory textRendererFactory(TextFormat format, TextAlign align, double leading)
{
    return [format = std::move(format), align, leading] { return make<TextRenderer>(format, align, leading); };
}

} // namespace tarrowind
