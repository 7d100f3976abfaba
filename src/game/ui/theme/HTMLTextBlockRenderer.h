#pragma once

#include "engine/ui/controls/TextRenderer.h"
#include "game/ui/theme/StyleSheet.h"

namespace tarrowind {

/// Draws a flat sequence of `<span class='name'>` elements, each in the look of its class's rule.
/// The text is XML: see `StringUtils::generateClassSpanStrings` for how a player's name gets into it.
class HTMLTextBlockRenderer : public TextRenderer {
public:
    explicit HTMLTextBlockRenderer(std::shared_ptr<const StyleSheet> styleSheet);

    const StyleSheet& styleSheet() const { return *_styleSheet; }

protected:
    std::vector<TextRun> createContent(const std::string& text) override;

private:
    std::optional<std::vector<TextRun>> parseHTML(const std::string& text);
    /// Leading and alignment belong to the whole block, so they are applied here.
    TextFormat applyRule(const StyleSheet::Rule& rule);

    std::shared_ptr<const StyleSheet> _styleSheet;
};

} // namespace tarrowind
