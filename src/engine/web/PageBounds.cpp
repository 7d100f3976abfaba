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
    /// Where the text of each style element is, as offsets and lengths, in no order.
    std::vector<std::pair<std::size_t, std::size_t>> sheets;
};

/// A style element whose text the parser keeps as it stands, in one piece. One inside a drawing or a formula may
/// hold elements, which the sheet's own parse on the game thread bounds.
bool isSheet(const GumboNode& node)
{
    return node.v.element.tag == GUMBO_TAG_STYLE && node.v.element.tag_namespace == GUMBO_NAMESPACE_HTML;
}

void addSheetsOf(const GumboNode& style, const std::string& text,
                 std::vector<std::pair<std::size_t, std::size_t>>& sheets)
{
    const GumboVector& children = style.v.element.children;
    for (unsigned int i = 0; i < children.length; ++i) {
        const auto* child = static_cast<const GumboNode*>(children.data[i]);
        if (child->type != GUMBO_NODE_TEXT)
            continue;
        const GumboStringPiece& original = child->v.text.original_text;
        sheets.emplace_back(static_cast<std::size_t>(original.data - text.data()), original.length);
    }
}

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
            if (isSheet(*node))
                addSheetsOf(*node, text, shape.sheets);
        }
        for (unsigned int i = 0; children && i < children->length; ++i)
            toVisit.emplace_back(static_cast<const GumboNode*>(children->data[i]), depth + 1);
    }
    return shape;
}

/// The sheet without its comments, which litehtml's parser would remove one by one, each time searching the sheet
/// again from its start, and which it never ends removing when an unclosed one starts at its second byte. A comment
/// left open runs to the end of the sheet, as CSS has it.
std::string sheetWithoutComments(std::string_view sheet)
{
    // As litehtml removes them, each from the first "/*" left to the next "*/", in one pass; a comment that a removal
    // closes up with the "/" before it starts there.
    std::string text;
    text.reserve(sheet.size());
    for (std::size_t at = 0; at < sheet.size();) {
        const bool joined = sheet[at] == '*' && !text.empty() && text.back() == '/';
        if (!joined && sheet.compare(at, 2, "/*") != 0) {
            text += sheet[at++];
            continue;
        }
        if (joined)
            text.pop_back();
        const std::size_t end = sheet.find("*/", at + (joined ? 1 : 2));
        if (end == std::string_view::npos)
            break;
        at = end + 2;
    }
    return text;
}

constexpr std::size_t NOWHERE = std::string_view::npos;

/// A sheet's blocks as litehtml's parser finds them, which knows no strings or escapes: each brace closes the last
/// one open, and one that closes nothing is passed over.
struct SheetBlocks {
    /// For each "{", where its block ends: at the "}" that closes it, or past the sheet's end for one left open,
    /// those closed there innermost first.
    std::vector<std::size_t> ends;
    std::size_t leftOpen = 0;
    /// The first "{" nested deeper than `MAX_SHEET_DEPTH`.
    std::size_t tooDeep = NOWHERE;
};

SheetBlocks blocksOf(std::string_view sheet)
{
    SheetBlocks blocks{.ends = std::vector<std::size_t>(sheet.size(), NOWHERE)};
    std::vector<std::size_t> open;
    for (std::size_t at = 0; at < sheet.size(); ++at) {
        if (sheet[at] == '{') {
            if (open.size() >= MAX_SHEET_DEPTH && blocks.tooDeep == NOWHERE)
                blocks.tooDeep = at;
            open.push_back(at);
        } else if (sheet[at] == '}' && !open.empty()) {
            blocks.ends[open.back()] = at;
            open.pop_back();
        }
    }
    blocks.leftOpen = open.size();
    for (std::size_t i = 0; i < open.size(); ++i)
        blocks.ends[open[open.size() - 1 - i]] = sheet.size() + i;
    return blocks;
}

/// Whether each of the selectors before a rule's block chains at most `MAX_SELECTOR_PARTS`: simple selectors
/// between combinators, and a selector of its own for each parenthesis. Commas part them anywhere, as for the parser.
bool selectorsWithinBounds(std::string_view selectors)
{
    std::size_t parts = 1;
    bool hasPart = false;
    bool afterCombinator = false;
    for (const char c : selectors) {
        if (c == ',') {
            parts = 1;
            hasPart = false;
            afterCombinator = false;
        } else if (std::string_view(" \t\r\n>+~").find(c) != NOWHERE) {
            afterCombinator = hasPart;
        } else {
            parts += (afterCombinator ? 1 : 0) + (c == '(' ? 1 : 0);
            hasPart = true;
            afterCombinator = false;
            if (parts > MAX_SELECTOR_PARTS)
                return false;
        }
    }
    return true;
}

/// Where a sheet without comments is cut, and how many blocks are open there.
struct SheetCut {
    std::size_t at = 0;
    std::size_t open = 0;
};

/// Reads the sheet's rules as litehtml's parser does, which reads the rules inside a media block as a sheet of their
/// own and passes over the blocks of other at-rules whole, and stops before the first rule that it would take long
/// over.
SheetCut cutOf(std::string_view sheet)
{
    const SheetBlocks blocks = blocksOf(sheet);
    // The ends of the media blocks whose rules are being read, the innermost last.
    std::vector<std::size_t> mediaBlocks;
    for (std::size_t at = 0;;) {
        const std::size_t end = mediaBlocks.empty() ? sheet.size() : std::min(mediaBlocks.back(), sheet.size());
        at = std::min(sheet.find_first_not_of(" \n\r\t", at), end);
        if (at == end) {
            if (end == sheet.size())
                return {.at = sheet.size(), .open = blocks.leftOpen};
            at = end + 1;
            mediaBlocks.pop_back();
            continue;
        }
        const SheetCut here{.at = at, .open = mediaBlocks.size()};
        if (sheet[at] == '@') {
            // An at-rule without a block takes what is left of its sheet.
            const std::size_t open = std::min(sheet.find_first_of("{;", at), end);
            if (open == end || sheet[open] == ';') {
                at = open + (open == end ? 0 : 1);
                continue;
            }
            // As the parser tells them, by their first letters.
            const bool isMedia = sheet.compare(at, 6, "@media") == 0;
            const std::size_t close = blocks.ends[open];
            const bool holdsTooDeep = open <= blocks.tooDeep && blocks.tooDeep < close;
            if (open == blocks.tooDeep || (holdsTooDeep && !isMedia))
                return here;
            if (isMedia) {
                mediaBlocks.push_back(close);
                at = open + 1;
            } else {
                at = close + 1;
            }
            continue;
        }
        // The parser stops reading a sheet at a rule that has no block, and takes a rule's block to its first "}":
        // a "}" before the "{", or a "{" inside the block, makes the parser read every rule after it as reaching to
        // the end of the sheet.
        const std::size_t open = std::min(sheet.find('{', at), end);
        if (open == end) {
            at = end;
            continue;
        }
        const std::size_t inside = sheet.find_first_of("{}", open + 1);
        if (sheet.find('}', at) < open || (inside != NOWHERE && sheet[inside] == '{') || open == blocks.tooDeep ||
            !selectorsWithinBounds(sheet.substr(at, open - at)))
            return here;
        at = blocks.ends[open] + 1;
    }
}

/// The page's text with the sheet of each style element bounded.
std::string withBoundedSheets(const std::string& text, std::vector<std::pair<std::size_t, std::size_t>> sheets)
{
    if (sheets.empty())
        return text;
    std::ranges::sort(sheets);
    std::string bounded;
    bounded.reserve(text.size());
    std::size_t at = 0;
    for (const auto& [start, length] : sheets) {
        bounded.append(text, at, start - at);
        bounded += BoundedSheet(std::string_view(text).substr(start, length)).text();
        at = start + length;
    }
    bounded.append(text, at);
    return bounded;
}

} // namespace

BoundedSheet::BoundedSheet(std::string_view sheet) : _text(sheetWithoutComments(sheet))
{
    const SheetCut cut = cutOf(_text);
    _text.resize(cut.at);
    _text.append(cut.open, '}');
}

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
    _text = withBoundedSheets(_text, shape.sheets);
}

} // namespace tarrowind
