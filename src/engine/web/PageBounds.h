#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarrowind {

/// The most tags that a page may hold; the page is cut before the next. A news page holds a few dozen.
constexpr std::size_t MAX_PAGE_TAGS = 4000;
/// The deepest that a page's elements may nest. Pages that people write stay under thirty.
constexpr int MAX_PAGE_DEPTH = 128;

/// A page as the parser may be given it, which reads up to the first NUL byte: each NUL becomes U+FFFD, as the
/// HTML tokenizer reads it, and the page is cut before its tag after `MAX_PAGE_TAGS`. Throws `std::runtime_error`
/// for a page whose elements nest deeper than `MAX_PAGE_DEPTH`, which would overflow the parser's stack.
std::string boundedPage(std::string_view html);

} // namespace tarrowind
