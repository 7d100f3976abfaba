#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Skin.h"
#include "engine/ui/controls/TextRenderer.h"

namespace tarrowind {

/// A text, as large as it needs unless it is given a size: `addChild(make<Label>(titleFont, "Heroes"))`.
class Label : public Control {
public:
    explicit Label(TextRendererFactory factory = {}, std::string text = {});

    const std::string& text() const { return _text; }
    void setText(std::string text) { change(_text, std::move(text)); }

    /// The font, colour and alignment.
    void setTextRendererFactory(TextRendererFactory factory);
    TextRenderer& textRenderer();

    /// Lines wrap at the label's width, or at its maximum width. Off at first.
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap) { change(_wordWrap, wrap); }

    /// In a label that is higher than its text.
    void setVerticalAlign(VerticalAlign align) { change(_verticalAlign, align); }
    void setPadding(Insets padding) { change(_padding, padding); }
    void setPadding(double padding) { setPadding(Insets::all(padding)); }
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);

protected:
    void draw() override;

private:
    std::string _text;
    TextRendererFactory _factory;
    std::shared_ptr<TextRenderer> _renderer;
    Skin _background;
    Insets _padding;
    VerticalAlign _verticalAlign = VerticalAlign::Top;
    bool _wordWrap = false;
};

} // namespace tarrowind
