#pragma once

#include "engine/text/TextBlock.h"

#include <functional>
#include <optional>

namespace tarrowind {

/// Draws the text of a label or a button in one format. A subclass may read the text as mark-up.
class TextRenderer : public TextBlock {
public:
    explicit TextRenderer(TextFormat format = {}, TextAlign align = TextAlign::Left, double leading = 0);

    /// An unchanged text rebuilds nothing.
    void setText(std::string text);

    const TextFormat& textFormat() const { return _format; }
    void setTextFormat(TextFormat format);
    void setTextAlign(TextAlign align);
    void setLeading(double leading);

    /// The size of the text with no line wrapped.
    Size unwrappedSize();
    /// Aligns the lines in that width and gives their height.
    double fitToWidth(double width, bool wordWrap);

protected:
    /// By default one run in `textFormat()`. It may set the alignment and the leading.
    virtual std::vector<TextRun> createContent(const std::string& text);
    /// Makes the content again, for a subclass whose content depends on more than the text.
    void rebuild();

private:
    std::string _sourceText;
    TextFormat _format;
    std::optional<Size> _unwrappedSize;
};

/// Makes a new renderer each time that a control needs one. An empty factory stands for the default format.
using TextRendererFactory = std::function<std::shared_ptr<TextRenderer>()>;

TextRendererFactory textRendererFactory(TextFormat format, TextAlign align = TextAlign::Left, double leading = 0);

} // namespace tarrowind
