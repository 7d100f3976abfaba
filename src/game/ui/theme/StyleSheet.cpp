/*
 * Reads a small subset of CSS by cutting the text at closing braces, semicolons and colons, and
 * looks the resulting rules up by their exact selector. Pieces that lack their separator are
 * skipped silently.
 */
#include "game/ui/theme/StyleSheet.h"

#include "base/Unicode.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

namespace {

std::string inCamelCase(std::string_view hyphenated)
{
    std::string name;
    // The first word stays as written and later ones gain a capital: "font-size" becomes
    // "fontSize".
    for (const auto& word : StringUtils::split(hyphenated, "-"))
        name += name.empty() ? word : toUpperCase(substring(word, 0, 1)) + substring(word, 1);
    return name;
}

StyleSheet::Rule parseDeclarations(std::string_view text)
{
    StyleSheet::Rule rule;
    for (const auto& declaration : StringUtils::split(text, ";")) {
        if (const auto colon = declaration.find(':'); colon != std::string::npos)
            rule.push_back(
                {inCamelCase(trimmed(declaration.substr(0, colon))), trimmed(declaration.substr(colon + 1))});
    }
    return rule;
}

} // namespace

StyleSheet::StyleSheet(std::string_view css)
{
    for (const auto& rule : StringUtils::split(css, "}")) {
        // A selector that occurs twice keeps only its last rule; the declarations are not merged.
        if (const auto brace = rule.find('{'); brace != std::string::npos)
            _rules[trimmed(rule.substr(0, brace))] = parseDeclarations(rule.substr(brace + 1));
    }
}

const StyleSheet::Rule& StyleSheet::getStyle(std::string_view selector) const
{
    // Static, because the caller receives a reference that must outlive this call.
    static const Rule NO_RULE;
    const auto found = _rules.find(selector);
    return found == _rules.end() ? NO_RULE : found->second;
}

} // namespace tarrowind
