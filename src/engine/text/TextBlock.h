#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/text/TextLayout.h"

namespace tarrowind {

class Texture;

/// Text in the display tree. It is laid out when it is measured, and rasterised when it is drawn, at the
/// size that it has on the screen. Setting an unchanged value costs nothing.
class TextBlock : public DisplayObject {
public:
    TextBlock() = default;
    TextBlock(std::string text, TextFormat format);

    /// All the runs' text, joined.
    std::string text() const;
    /// One run.
    void setText(std::string text, TextFormat format);

    const std::vector<TextRun>& runs() const { return _runs; }
    void setRuns(std::vector<TextRun> runs);

    const ParagraphStyle& style() const { return _style; }
    void setStyle(const ParagraphStyle& style);

    /// Size, baseline and carets. To measure at another width, make a `TextLayout` of `runs()`.
    const TextLayout& layout() const;

    void render(Painter& painter) override;

protected:
    /// The style's width (or the text's) by the text's height.
    Rect localBounds() const override;
    void onDispose() override;

private:
    void forgetLayout();
    void forgetPicture();
    void rasterize(double scale);

    std::vector<TextRun> _runs;
    ParagraphStyle _style;
    mutable std::unique_ptr<TextLayout> _layout;

    std::shared_ptr<Texture> _texture;
    Point _textureOrigin;
    /// Pixels per point: what the texture was made for, and what the last frame drew at.
    double _rasterScale = 0;
    double _lastScale = 0;
};

} // namespace tarrowind
