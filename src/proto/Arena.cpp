#include "proto/Arena.h"

#include "proto/Codec.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define TARROWIND_ARENA_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARROWIND_ARENA_POISONS 1
#endif
#endif

#ifdef TARROWIND_ARENA_POISONS
#include <sanitizer/asan_interface.h>
#endif

namespace tarrowind::proto {

namespace {

constexpr std::size_t SMALLEST_CHUNK = 1024;

/// The largest chunk of the last arena that this thread let go, kept for the next one: a large message is
/// then decoded without a large allocation, which would also make the allocator sort all its small free
/// blocks first. At most about the size of the whole game content's lists is kept.
void freeChunk(void* block, std::size_t size) noexcept;

/// Set once this thread's kept chunk has gone: a message in a static object may outlive it.
thread_local bool keptGone = false;

struct KeptChunk {
    static constexpr std::size_t MOST_KEPT = std::size_t{4} << 20;

    KeptChunk() = default;
    KeptChunk(const KeptChunk&) = delete;
    KeptChunk& operator=(const KeptChunk&) = delete;
    ~KeptChunk()
    {
        freeChunk(block, size);
        keptGone = true;
    }

    void* block = nullptr;
    std::size_t size = 0;
};

thread_local KeptChunk kept;

void poisonChunk([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) noexcept
{
#ifdef TARROWIND_ARENA_POISONS
    ASAN_POISON_MEMORY_REGION(block, size);
#endif
}

void unpoisonChunk([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) noexcept
{
#ifdef TARROWIND_ARENA_POISONS
    ASAN_UNPOISON_MEMORY_REGION(block, size);
#endif
}

void freeChunk(void* block, std::size_t size) noexcept
{
    if (block)
        unpoisonChunk(block, size);
    std::free(block);
}

void* allocateChunk(std::size_t size)
{
    void* block = std::malloc(size);
    if (!block)
        throw std::bad_alloc();
    return block;
}

} // namespace

Arena::Arena(Chunk* chunk, char* position, std::size_t most)
    : _chunk(chunk), _position(position), _end(reinterpret_cast<char*>(chunk) + chunk->size),
      _room(most > chunk->size ? most - chunk->size : 0)
{
    poison(_position, static_cast<std::size_t>(_end - _position));
}

Arena* Arena::create(std::size_t expected, std::size_t most)
{
    constexpr std::size_t HEADER = sizeof(Chunk) + sizeof(Arena);
    std::size_t size = std::max(SMALLEST_CHUNK, std::min(HEADER + expected, most));
    void* block = nullptr;
    // A kept chunk much larger than asked for stays kept, so that a small message does not hold it for long.
    if (constexpr std::size_t MOST_SPARE = 4;
        !keptGone && kept.size >= size && kept.size <= MOST_SPARE * size && kept.size <= most) {
        block = std::exchange(kept.block, nullptr);
        size = std::exchange(kept.size, 0);
        unpoison(block, HEADER);
    } else {
        block = allocateChunk(size);
    }
    auto* chunk = new (block) Chunk{nullptr, size};
    return new (chunk + 1) Arena(chunk, reinterpret_cast<char*>(chunk + 1) + sizeof(Arena), most);
}

void* Arena::allocateInNewChunk(std::size_t size, std::size_t alignment)
{
    static_assert(sizeof(Chunk) % alignof(std::max_align_t) == 0);
    if (alignment > alignof(std::max_align_t) || size > (std::size_t{1} << 62))
        throw std::bad_alloc();
    // Each chunk is at least twice the last, so that a message takes few of them however large it is, and the
    // last is cut to what is left of the arena's room.
    const std::size_t needed = sizeof(Chunk) + size;
    if (needed > _room)
        throw DecodeError("The message takes more memory than " + std::to_string(capacity() + _room) +
                          " bytes once decoded");
    const std::size_t chunkSize = std::min(std::max(2 * _chunk->size, needed), _room);
    _room -= chunkSize;
    _chunk = new (allocateChunk(chunkSize)) Chunk{_chunk, chunkSize};
    _position = reinterpret_cast<char*>(_chunk + 1);
    _end = reinterpret_cast<char*>(_chunk) + chunkSize;
    poison(_position, static_cast<std::size_t>(_end - _position));
    return allocate(size, alignment);
}

bool Arena::owns(const void* block) const noexcept
{
    const auto place = reinterpret_cast<std::uintptr_t>(block);
    for (const Chunk* chunk = _chunk; chunk; chunk = chunk->previous) {
        const auto begin = reinterpret_cast<std::uintptr_t>(chunk);
        if (place >= begin && place - begin < chunk->size)
            return true;
    }
    return false;
}

std::size_t Arena::capacity() const
{
    std::size_t total = 0;
    for (const Chunk* chunk = _chunk; chunk; chunk = chunk->previous)
        total += chunk->size;
    return total;
}

void Arena::destroy() noexcept
{
    // The arena lives in its first chunk, so nothing of it is read once the chunks go.
    for (Chunk* chunk = _chunk; chunk;) {
        Chunk* const previous = chunk->previous;
        const std::size_t size = chunk->size;
        if (!keptGone && size <= KeptChunk::MOST_KEPT && size > kept.size) {
            freeChunk(kept.block, kept.size);
            kept.block = chunk;
            kept.size = size;
            poison(chunk, size);
        } else {
            freeChunk(chunk, size);
        }
        chunk = previous;
    }
}

void Arena::poison(void* block, std::size_t size) noexcept
{
    poisonChunk(block, size);
}

void Arena::unpoison(void* block, std::size_t size) noexcept
{
    unpoisonChunk(block, size);
}

} // namespace tarrowind::proto
