/*
 * Shows formatted text by caching two stages: a layout made from the runs and style, and a picture
 * made from the layout at one scale. Changing the text or style drops both, while a change of
 * scale replaces only the picture. Each is made again when next asked for.
 */
#include "engine/text/TextBlock.h"

#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

TextBlock::TextBlock(std::string text, TextFormat format)
{
    setText(std::move(text), std::move(format));
}

std::string TextBlock::text() const
{
    std::string joined;
    for (const TextRun& run : _runs)
        joined += run.text;
    return joined;
}

void TextBlock::setText(std::string text, TextFormat format)
{
    setRuns({{std::move(text), std::move(format)}});
}

void TextBlock::setRuns(std::vector<TextRun> runs)
{
    if (runs == _runs)
        return;
    _runs = std::move(runs);
    forgetLayout();
}

void TextBlock::setStyle(const ParagraphStyle& style)
{
    if (style == _style)
        return;
    _style = style;
    forgetLayout();
}

const TextLayout& TextBlock::layout() const
{
    if (!_layout)
        _layout = std::make_unique<TextLayout>(_runs, _style);
    return *_layout;
}

Rect TextBlock::localBounds() const
{
    return {0, 0, _style.width.value_or(layout().width()), layout().height()};
}

void TextBlock::render(Painter& painter)
{
    constexpr double TOLERANCE = 0.001;
    const double scale = painter.pixelScale();
    const auto isNear = [&](double other) { return std::abs(other - scale) <= scale * TOLERANCE; };

    // While it grows or shrinks the old picture is stretched; a sharp one is made when it comes to rest.
    const bool isAtRest = isNear(std::exchange(_lastScale, scale));
    // A block first drawn at 0.5 on a stage at 2 gets a picture for 2, as `_lastScale` starts at
    // 0. If the next frame is at 0.5 again, it is at rest and gets one for 0.5.
    if (isAtRest && !isNear(_rasterScale))
        rasterize(scale);
    else if (_rasterScale == 0)
        rasterize(std::max(scale, painter.stagePixelScale()));

    if (_texture)
        painter.drawSharp(*_texture, _textureOrigin);
}

void TextBlock::rasterize(double scale)
{
    forgetPicture();
    TextLayout::Picture picture = layout().rasterize(scale);
    _texture = Texture::fromBitmap(std::move(picture.bitmap), {.scale = picture.scale});
    _textureOrigin = picture.origin;
    // The scale asked for, not `picture.scale`: `render` compares it with the painter's, and would
    // rasterise again on each frame at rest if the two differed.
    _rasterScale = scale;
}

void TextBlock::forgetLayout()
{
    _layout = nullptr;
    forgetPicture();
}

void TextBlock::forgetPicture()
{
    _texture = nullptr;
    // Zero marks that there is no picture, which makes the next `render` create one even while the
    // scale is changing.
    _rasterScale = 0;
}

void TextBlock::onDispose()
{
    forgetLayout();
    DisplayObject::onDispose();
}

} // namespace tarrowind
