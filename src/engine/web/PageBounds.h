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

/// A page as the parser may be given it, which reads up to the first NUL byte: each NUL becomes U+FFFD, as the
/// HTML tokenizer reads it, and the page is cut before its tag past `MAX_PAGE_TAGS` or `MAX_OPEN_FORMATTING_TAGS`.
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
