#include "engine/web/PageBounds.h"

#include <gumbo.h>

#include <cctype>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tarrowind {
namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

/// The position of the first tag past the bound, or the end.
std::size_t endOfAllowedTags(std::string_view html)
{
    std::size_t tags = 0;
    for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
        if (at + 1 < html.size() && std::isalpha(static_cast<unsigned char>(html[at + 1])) && ++tags > MAX_PAGE_TAGS)
            return at;
    }
    return html.size();
}

/// As deep as the parser's tree goes, walked without recursion. Its parser is the one that litehtml calls.
int depthOf(const std::string& text)
{
    const std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> output(
        gumbo_parse_with_options(&kGumboDefaultOptions, text.data(), text.size()),
        [](GumboOutput* parsed) { gumbo_destroy_output(&kGumboDefaultOptions, parsed); });
    if (!output)
        throw std::runtime_error("The page cannot be parsed");
    int deepest = 0;
    std::vector<std::pair<const GumboNode*, int>> toVisit{{output->document, 0}};
    while (!toVisit.empty()) {
        const auto [node, depth] = toVisit.back();
        toVisit.pop_back();
        const GumboVector* children = nullptr;
        if (node->type == GUMBO_NODE_DOCUMENT) {
            children = &node->v.document.children;
        } else if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
            children = &node->v.element.children;
            deepest = std::max(deepest, depth);
        }
        for (unsigned int i = 0; children && i < children->length; ++i)
            toVisit.emplace_back(static_cast<const GumboNode*>(children->data[i]), depth + 1);
    }
    return deepest;
}

} // namespace

std::string boundedPage(std::string_view html)
{
    html = html.substr(0, endOfAllowedTags(html));
    std::string text;
    text.reserve(html.size());
    for (std::size_t at = 0; at < html.size();) {
        const std::size_t nul = html.find('\0', at);
        text += html.substr(at, nul - at);
        if (nul == std::string_view::npos)
            break;
        text += REPLACEMENT;
        at = nul + 1;
    }
    if (depthOf(text) > MAX_PAGE_DEPTH)
        throw std::runtime_error("The page nests deeper than " + std::to_string(MAX_PAGE_DEPTH) + " elements");
    return text;
}

} // namespace tarrowind
