#include "proto/wire/Writer.h"

#include <new>

namespace tarrowind::proto {

Writer::Writer()
{
    constexpr std::size_t FIRST_SIZE = 128;
    grow(FIRST_SIZE);
}

void Writer::grow(std::size_t count)
{
    const std::size_t used = size();
    const std::size_t capacity = 2 * (used + count);
    auto* block = static_cast<char*>(std::realloc(_begin, capacity));
    if (!block)
        throw std::bad_alloc();
    _begin = block;
    _position = block + used;
    _end = block + capacity;
}

/// Moves the message that begins at `start` up, to make room for more than one byte of length.
void Writer::insertLongLength(std::size_t start)
{
    const std::size_t length = size() - start;
    const auto shift = static_cast<std::size_t>(protozero::length_of_varint(length) - 1);
    reserve(shift);
    std::memmove(_begin + start + shift, _begin + start, length);
    protozero::add_varint_to_buffer(_begin + start - 1, length);
    _position += shift;
}

} // namespace tarrowind::proto
