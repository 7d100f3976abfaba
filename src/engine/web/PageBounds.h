#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarrowind {

/// The most tags that a page may hold; the page is cut before the next. A news page holds a few dozen.
constexpr std::size_t MAX_PAGE_TAGS = 4000;
/// The most bold, italic, link and other formatting tags that a page may leave open at once; the page is cut before
/// the next. The parser opens each of them again in every paragraph that follows, which makes countless elements of
/// a few bytes. People close theirs, or leave a few open.
constexpr std::size_t MAX_OPEN_FORMATTING_TAGS = 16;
/// The deepest that a page's elements may nest. Pages that people write stay under thirty.
constexpr int MAX_PAGE_DEPTH = 128;
/// The most elements that the parser may make of a page, those that it adds included.
constexpr std::size_t MAX_PAGE_ELEMENTS = 2 * MAX_PAGE_TAGS;

/// The deepest that a style sheet's blocks may nest, a rule's own block included: media blocks inside media blocks,
/// each of which the sheet's parser copies and reads again at every level. Sheets that people write nest three deep.
constexpr std::size_t MAX_SHEET_DEPTH = 8;
/// The most simple selectors and parentheses that one selector may chain: the sheet's parser splits all that stands
/// before each of them again, and the matcher backtracks over them. People write fewer than ten.
constexpr std::size_t MAX_SELECTOR_PARTS = 32;

/// A style sheet as litehtml's parser may be given it: without its comments, cut before the first rule that the
/// parser would take long over, and with the blocks that are left open closed. The rules cut are those nested
/// deeper than `MAX_SHEET_DEPTH`, those with a selector of more than `MAX_SELECTOR_PARTS`, and those that the parser
/// reads as rules running to the end of the sheet, each of them: one after a brace that closes nothing, and one
/// whose block holds a block. Made in one pass over the sheet, which a worker or the game thread can take.
class BoundedSheet {
public:
    explicit BoundedSheet(std::string_view sheet);

    const std::string& text() const { return _text; }

private:
    std::string _text;
};

/// A page as the parser may be given it, which reads up to the first NUL byte: each NUL becomes U+FFFD, as the
/// HTML tokenizer reads it, and the page is cut before its tag past `MAX_PAGE_TAGS` or `MAX_OPEN_FORMATTING_TAGS`. The
/// sheet of each style element is bounded as `BoundedSheet` says.
/// Making one parses the page once, which takes tens of milliseconds for the costliest pages: the work of a worker.
class BoundedPage {
public:
    /// Throws `std::runtime_error` for a page whose elements nest deeper than `MAX_PAGE_DEPTH`, which would overflow
    /// the parser's stack, or that makes more than `MAX_PAGE_ELEMENTS`.
    explicit BoundedPage(std::string_view html);

    const std::string& text() const { return _text; }

private:
    std::string _text;
};

} // namespace tarrowind
