#include "proto/wire/Writer.h"

#include <new>
#include <utility>

namespace tarrowind::proto {

namespace {

/// The block and the list of the last writer of this thread, kept for the next one: a large message is
/// then written without growing, and without the fresh pages that a new large block would fault in.
struct Leftovers {
    /// What is kept at most, about the size of the whole game content.
    static constexpr std::size_t MOST_KEPT = std::size_t{4} << 20;

    Leftovers() = default;
    Leftovers(const Leftovers&) = delete;
    Leftovers& operator=(const Leftovers&) = delete;
    ~Leftovers() { std::free(block); }

    char* block = nullptr;
    std::size_t capacity = 0;
    std::vector<Writer::LongLength> longLengths;
};

thread_local Leftovers leftovers;

} // namespace

Writer::Writer()
{
    constexpr std::size_t FIRST_SIZE = 128;
    // A writer that starts while another is at work gets blocks of its own.
    if (leftovers.block) {
        _begin = _position = std::exchange(leftovers.block, nullptr);
        _end = _begin + leftovers.capacity;
        _longLengths.swap(leftovers.longLengths);
    } else {
        grow(FIRST_SIZE);
    }
}

Writer::~Writer()
{
    const auto capacity = static_cast<std::size_t>(_end - _begin);
    if (leftovers.block || capacity > Leftovers::MOST_KEPT) {
        std::free(_begin);
        return;
    }
    leftovers.block = _begin;
    leftovers.capacity = capacity;
    _longLengths.clear();
    _longLengths.swap(leftovers.longLengths);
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

void Writer::addLongLength(std::size_t place, std::size_t length, std::size_t index)
{
    _longLengths.insert(_longLengths.begin() + static_cast<std::ptrdiff_t>(index), {place, length});
    _growth += static_cast<std::size_t>(protozero::length_of_varint(length) - 1);
}

std::string Writer::finish() const
{
    std::string bytes;
    bytes.reserve(size() + _growth);
    std::size_t from = 0;
    for (const auto& [place, length] : _longLengths) {
        bytes.append(_begin + from, place - from);
        protozero::add_varint_to_buffer(&bytes, length);
        from = place + 1;
    }
    bytes.append(_begin + from, size() - from);
    return bytes;
}

} // namespace tarrowind::proto
