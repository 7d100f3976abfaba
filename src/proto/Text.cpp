/*
 * Sets, moves, joins and prints texts. `assign` puts a copy on the heap, while `take` hands over
 * an owned block and falls back on `assign` for a borrowed one.
 */
#include "proto/Text.h"

#include <fmt/format.h>

#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace tarrowind::proto {

namespace {

std::uint32_t sizeOf(std::string_view text)
{
    // The size is kept in 32 bits: unchecked, 4294967296 bytes would be stored as 0.
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("A text of over 4 GB");
    return static_cast<std::uint32_t>(text.size());
}

/// A copy of `text` and its zero in `block`.
const char* copyInto(char* block, std::string_view text) noexcept
{
    std::memcpy(block, text.data(), text.size());
    block[text.size()] = '\0';
    return block;
}

} // namespace

void Text::assign(std::string_view text)
{
    const std::uint32_t size = sizeOf(text);
    // The new block comes first, as `text` may lie in the old one.
    const char* block = size == 0 ? EMPTY : copyInto(new char[size + 1], text);
    // Nothing throws from here on, so a failed allocation leaves the old text intact.
    clear();
    _data = block;
    _size = size;
    _owned = size != 0;
}

// This text must own no block on entry, since `_data` is overwritten without a delete; move
// assignment clears first.
void Text::take(Text& other) noexcept
{
    if (other._owned || other._size == 0) {
        _data = std::exchange(other._data, EMPTY);
        _size = std::exchange(other._size, 0);
        _owned = std::exchange(other._owned, false);
    } else {
        assign(other.view());
        other._data = EMPTY;
        other._size = 0;
    }
}

// The result has its own memory, so `+=` may append a text to itself.
std::string Text::join(std::string_view first, std::string_view second)
{
    std::string text;
    text.reserve(first.size() + second.size());
    text.append(first);
    text.append(second);
    return text;
}

std::ostream& operator<<(std::ostream& out, const Text& text)
{
    return out << text.view();
}

} // namespace tarrowind::proto

fmt::format_context::iterator fmt::formatter<tarrowind::proto::Text>::format(const tarrowind::proto::Text& text,
                                                                             fmt::format_context& context) const
{
    return fmt::formatter<std::string_view>::format(text.view(), context);
}
