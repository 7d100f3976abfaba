/*
 * Draws one text over an optional background, with a renderer made on first need and dropped when
 * the factory changes. draw() settles the width first and then the text's height at that width,
 * because wrapping makes the height depend on it.
 */
#include "engine/ui/controls/Label.h"

#include "engine/ui/layout/Arrangement.h"

#include <algorithm>

namespace tarrowind {

Label::Label(TextRendererFactory factory, std::string text) : _text(std::move(text)), _factory(std::move(factory))
{
    setCatchesTouches(true);
}

void Label::setTextRendererFactory(TextRendererFactory factory)
{
    _factory = std::move(factory);
    // Settings made directly on the old renderer go with it; the next draw() makes another.
    if (const auto former = std::exchange(_renderer, nullptr))
        former->removeFromParent(true);
    invalidate();
}

TextRenderer& Label::textRenderer()
{
    if (!_renderer) {
        _renderer = _factory ? _factory() : make<TextRenderer>();
        _renderer->setTouchable(false);
        addChild(_renderer);
    }
    return *_renderer;
}

void Label::setBackgroundSkin(std::shared_ptr<DisplayObject> skin)
{
    if (_background.setAsChild(*this, std::move(skin), 0))
        invalidate();
}

void Label::draw()
{
    TextRenderer& renderer = textRenderer();
    renderer.setText(_text);

    const Size skin = _background.naturalSize();
    const Size padding = _padding.total();
    // The skin sets a lower bound: a text of 80 with padding of 20 on a skin of 120 prefers 120.
    const double preferredWidth = std::max(renderer.unwrappedSize().width + padding.width, skin.width);
    const double width = LayoutBounds{fixedSize(), minSize(), maxSize()}.resolve(Direction::Horizontal, preferredWidth);
    // Padding wider than the label leaves a width of 0, not a negative one.
    const double textHeight = renderer.fitToWidth(std::max(0.0, width - padding.width), _wordWrap);
    setMeasuredSize(preferredWidth, std::max(textHeight + padding.height, skin.height));

    const Rect room = _padding.inside(actualSize());
    renderer.setPosition(room.x, room.y + (room.height - textHeight) * leadingShare(_verticalAlign));
    _background.fit(localBounds());
}

} // namespace tarrowind
