#include "engine/web/PageBounds.h"

#include <gumbo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tarrowind {
namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

/// The tags whose elements the parser keeps a list of while they are open, to open them again where they were cut
/// off. A link or a `nobr` closes the one before it.
constexpr std::array<std::string_view, 14> FORMATTING_TAGS{"a",    "b", "big",   "code",   "em",     "font", "i",
                                                           "nobr", "s", "small", "strike", "strong", "tt",   "u"};

bool isTagLetter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

/// The position of the first tag past the bounds, or the end. Open formatting tags are counted as the parser's list
/// of them would grow at most: each end tag closes one of its name, and nothing else closes any.
std::size_t endOfAllowedTags(std::string_view html)
{
    std::size_t tags = 0;
    std::array<std::size_t, FORMATTING_TAGS.size()> open{};
    std::size_t allOpen = 0;
    for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
        const bool isEnd = at + 1 < html.size() && html[at + 1] == '/';
        const std::size_t nameStart = at + (isEnd ? 2 : 1);
        if (nameStart >= html.size() || !std::isalpha(static_cast<unsigned char>(html[nameStart])))
            continue;
        if (!isEnd && ++tags > MAX_PAGE_TAGS)
            return at;
        std::size_t nameEnd = nameStart;
        while (nameEnd < html.size() && isTagLetter(html[nameEnd]))
            ++nameEnd;
        std::string name(html.substr(nameStart, nameEnd - nameStart));
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        const auto found = std::ranges::find(FORMATTING_TAGS, name);
        if (found == FORMATTING_TAGS.end())
            continue;
        std::size_t& count = open[static_cast<std::size_t>(found - FORMATTING_TAGS.begin())];
        const bool closesTheOneBefore = name == "a" || name == "nobr";
        if (isEnd) {
            allOpen -= count > 0 ? 1 : 0;
            count -= count > 0 ? 1 : 0;
        } else if (!closesTheOneBefore || count == 0) {
            if (++allOpen > MAX_OPEN_FORMATTING_TAGS)
                return at;
            ++count;
        }
    }
    return html.size();
}

/// What the parser's tree holds: how deep it goes and how many elements it has, walked without recursion. Its
/// parser is the one that litehtml calls.
struct Shape {
    int depth = 0;
    std::size_t elements = 0;
};

Shape shapeOf(const std::string& text)
{
    // The parser keeps a copy of all the open elements with each error, which a page nested thousands deep makes at
    // each tag: a hundred megabytes and a few hundred milliseconds for errors that nothing reads.
    static const GumboOptions OPTIONS = [] {
        GumboOptions options = kGumboDefaultOptions;
        options.max_errors = 0;
        return options;
    }();
    const std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> output(
        gumbo_parse_with_options(&OPTIONS, text.data(), text.size()),
        [](GumboOutput* parsed) { gumbo_destroy_output(&OPTIONS, parsed); });
    if (!output)
        throw std::runtime_error("The page cannot be parsed");
    Shape shape;
    std::vector<std::pair<const GumboNode*, int>> toVisit{{output->document, 0}};
    while (!toVisit.empty()) {
        const auto [node, depth] = toVisit.back();
        toVisit.pop_back();
        const GumboVector* children = nullptr;
        if (node->type == GUMBO_NODE_DOCUMENT) {
            children = &node->v.document.children;
        } else if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
            children = &node->v.element.children;
            shape.depth = std::max(shape.depth, depth);
            ++shape.elements;
        }
        for (unsigned int i = 0; children && i < children->length; ++i)
            toVisit.emplace_back(static_cast<const GumboNode*>(children->data[i]), depth + 1);
    }
    return shape;
}

} // namespace

BoundedPage::BoundedPage(std::string_view html)
{
    html = html.substr(0, endOfAllowedTags(html));
    _text.reserve(html.size());
    for (std::size_t at = 0; at < html.size();) {
        const std::size_t nul = html.find('\0', at);
        _text += html.substr(at, nul - at);
        if (nul == std::string_view::npos)
            break;
        _text += REPLACEMENT;
        at = nul + 1;
    }
    const Shape shape = shapeOf(_text);
    if (shape.depth > MAX_PAGE_DEPTH)
        throw std::runtime_error("The page nests deeper than " + std::to_string(MAX_PAGE_DEPTH) + " elements");
    if (shape.elements > MAX_PAGE_ELEMENTS)
        throw std::runtime_error("The page makes more than " + std::to_string(MAX_PAGE_ELEMENTS) + " elements");
}

} // namespace tarrowind
