#include "game/ui/theme/HTMLTextBlockRenderer.h"

#include "base/Numbers.h"
#include "base/Unicode.h"
#include "game/core/Debug.h"
#include "game/ui/FontHelper.h"

#include <pugixml.hpp>

#include <sstream>

namespace tarrowind {

namespace {

FontDescription fontOfFamily(const std::string& family)
{
    const FontDescription fonts[] = {FontHelper::ROBOTO_DESC(),         FontHelper::ROBOTO_BOLD_DESC(),
                                     FontHelper::ROBOTO_ITALIC_DESC(),  FontHelper::FRONTENAC_DESC(),
                                     FontHelper::FRONTENAC_BOLD_DESC(), FontHelper::FRONTENAC_ITALIC_DESC()};
    for (const auto& font : fonts) {
        if (font.fontName == family)
            return font;
    }
    Debug::logError("Unknown font used for CSS: " + family);
    return FontHelper::ROBOTO_DESC();
}

TextAlign alignmentNamed(std::string_view name)
{
    if (name == "center")
        return TextAlign::Center;
    return name == "right" ? TextAlign::Right : TextAlign::Left;
}

bool isTextNode(pugi::xml_node node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

std::string ownText(pugi::xml_node element)
{
    std::string text;
    for (const auto child : element.children()) {
        if (isTextNode(child))
            text += child.value();
    }
    return text;
}

/// Its text, or its whole mark-up if it holds further elements.
std::string stringForm(pugi::xml_node element)
{
    if (!element.find_child([](pugi::xml_node child) { return child.type() == pugi::node_element; }))
        return ownText(element);
    std::ostringstream markup;
    element.print(markup, "", pugi::format_raw);
    return markup.str();
}

} // namespace

HTMLTextBlockRenderer::HTMLTextBlockRenderer(std::shared_ptr<const StyleSheet> styleSheet)
    : _styleSheet(std::move(styleSheet))
{
}

std::vector<TextRun> HTMLTextBlockRenderer::createContent(const std::string& text)
{
    if (!text.empty()) {
        if (auto runs = parseHTML(text))
            return std::move(*runs);
    }
    return {{text, TextFormat{}}};
}

std::optional<std::vector<TextRun>> HTMLTextBlockRenderer::parseHTML(const std::string& text)
{
    // A bare "&" that starts no character reference, as in a translated "Fish & Chips", is read as itself: the
    // sentence is whole and keeps its looks, where refusing it would show the player its tags instead.
    pugi::xml_document document;
    if (!document.load_string(("<root>" + text + "</root>").c_str(), pugi::parse_default | pugi::parse_ws_pcdata)) {
        Debug::logError("HTML text rendering error " + text);
        return std::nullopt;
    }

    std::vector<TextRun> runs;
    for (const auto node : document.first_child().children()) {
        if (node.first_child() != node.last_child())
            Debug::logError("CSS with mutliple XML levels is not supported. Text:" + text);

        if (isTextNode(node)) {
            // A blank between two spans parts their words: it is as wide as a space of the span before it, where
            // the default format's small size would all but close the gap.
            const bool isBlank = trimmed(node.value()).empty();
            runs.push_back({node.value(), isBlank && !runs.empty() ? runs.back().format : TextFormat{}});
        } else if (toLowerCase(node.name()) == "span") {
            const std::string selector = std::string(".") + node.attribute("class").value();
            runs.push_back({ownText(node), applyRule(_styleSheet->getStyle(selector))});
        } else {
            runs.push_back({stringForm(node), TextFormat{}});
        }
    }
    return runs;
}

TextFormat HTMLTextBlockRenderer::applyRule(const StyleSheet::Rule& rule)
{
    TextFormat format;
    for (const auto& [property, value] : rule) {
        if (property == "color")
            format.color = toUint(parseNumber("0x" + substring(value, 1)));
        else if (property == "fontSize")
            format.size = parseNumber(value);
        else if (property == "fontFamily")
            format.font = fontOfFamily(value);
        else if (property == "leading")
            setLeading(parseNumber(value));
        else if (property == "textAlign")
            setTextAlign(alignmentNamed(value));
        else if (property != "letterSpacing")
            Debug::logError("HTML text cannot handle property " + property);
    }
    return format;
}

} // namespace tarrowind
