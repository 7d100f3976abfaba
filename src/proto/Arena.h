#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace tarrowind::proto {

/// Where a decoded message keeps its lists and sub-messages: blocks cut one after another from a few large
/// chunks, which go back all at once when the last part that holds the arena lets go. Decoding a large message
/// so takes a handful of allocations in place of one for every part, and freeing it as few.
///
/// Holds are counted, so a part moved out of its message keeps its block, and may be let go on any thread.
/// Once its message is decoded the arena is sealed: what its lists grow into later comes from the heap, so
/// that two threads that change parts of one message never meet here, and a block left behind stays unused.
class Arena {
public:
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    /// An arena held once, by the caller, whose first chunk has room for about `expected` bytes. Its chunks
    /// together take at most `most` bytes, or about a kilobyte if that is less: past it, `allocate()` throws
    /// `DecodeError`, so that a few bytes that claim millions of parts are refused before they are built.
    static Arena* create(std::size_t expected, std::size_t most);

    /// Only while unsealed.
    void* allocate(std::size_t size, std::size_t alignment)
    {
        const auto place = (reinterpret_cast<std::uintptr_t>(_position) + alignment - 1) & ~(alignment - 1);
        const auto end = reinterpret_cast<std::uintptr_t>(_end);
        if (place > end || size > end - place) [[unlikely]]
            return allocateInNewChunk(size, alignment);
        _position = reinterpret_cast<char*>(place) + size;
        unpoison(reinterpret_cast<char*>(place), size);
        return reinterpret_cast<char*>(place);
    }

    /// A block that its list no longer uses. The memory stays until the arena goes; only the sanitizer hears.
    static void forget(void* block, std::size_t size) noexcept { poison(block, size); }

    void seal() noexcept { _sealed = true; }
    bool sealed() const noexcept { return _sealed; }

    /// Whether the block was cut from this arena rather than taken from the heap.
    bool owns(const void* block) const noexcept;

    void hold() noexcept { _holders.fetch_add(1, std::memory_order_relaxed); }

    void release() noexcept
    {
        if (_holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
            destroy();
    }

    /// The bytes of all its chunks, for the tests and the benchmark.
    std::size_t capacity() const;

private:
    struct Chunk {
        Chunk* previous;
        std::size_t size;
    };

    Arena(Chunk* chunk, char* position, std::size_t most);

    void* allocateInNewChunk(std::size_t size, std::size_t alignment);
    void destroy() noexcept;

    static void poison(void* block, std::size_t size) noexcept;
    static void unpoison(void* block, std::size_t size) noexcept;

    std::atomic<std::size_t> _holders{1};
    bool _sealed = false;
    /// The newest chunk, with the older ones behind it.
    Chunk* _chunk;
    char* _position;
    char* _end;
    /// What further chunks may still take.
    std::size_t _room;
};

/// Holds the arena of one decoding from its making, and seals it at the end.
class ArenaHold {
public:
    ArenaHold() = default;
    ArenaHold(const ArenaHold&) = delete;
    ArenaHold& operator=(const ArenaHold&) = delete;
    ~ArenaHold()
    {
        if (_arena) {
            _arena->seal();
            _arena->release();
        }
    }

    /// The arena, made on first use with room for about `expected` bytes, and `most` at most.
    Arena& get(std::size_t expected, std::size_t most)
    {
        if (!_arena)
            _arena = Arena::create(expected, most);
        return *_arena;
    }

private:
    Arena* _arena = nullptr;
};

} // namespace tarrowind::proto
