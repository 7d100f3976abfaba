/*
 * Owns one block of raw bytes, taken from `malloc` or, on Linux from 256 KiB up, mapped straight
 * from the system. `_isMapped` records which, because growing and freeing must use the calls that
 * match.
 */
#include "base/ByteStore.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tarrowind {

namespace {

#if defined(__linux__)
/// From this size a store has pages of its own, which the system can move as it grows, and which go back to it at
/// once when the store goes.
constexpr std::size_t MAPPED_SIZE = std::size_t{256} << 10;
#endif

} // namespace

ByteStore::ByteStore(std::size_t capacity) : _capacity(capacity)
{
    if (capacity == 0)
        return;
#if defined(__linux__)
    if (capacity >= MAPPED_SIZE) {
        void* const pages = mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED)
            throw std::bad_alloc();
        _bytes = static_cast<char*>(pages);
        _isMapped = true;
        return;
    }
#endif
    _bytes = static_cast<char*>(std::malloc(capacity));
    if (_bytes == nullptr)
        throw std::bad_alloc();
}

// The source is left empty, so its destructor has nothing to free.
ByteStore::ByteStore(ByteStore&& other) noexcept
    : _bytes(std::exchange(other._bytes, nullptr)), _capacity(std::exchange(other._capacity, 0)),
      _isMapped(std::exchange(other._isMapped, false))
{
}

ByteStore& ByteStore::operator=(ByteStore&& other) noexcept
{
    // Without this test, moving a store onto itself would free the block it is meant to keep.
    if (this != &other) {
        release();
        _bytes = std::exchange(other._bytes, nullptr);
        _capacity = std::exchange(other._capacity, 0);
        _isMapped = std::exchange(other._isMapped, false);
    }
    return *this;
}

ByteStore::~ByteStore()
{
    release();
}

// Never shrinks. Pointers from `data()` may be stale afterwards; if memory runs out, the old block
// stays as it was. Remapping keeps the whole content, so `kept` matters only when copying.
void ByteStore::grow(std::size_t capacity, std::size_t kept)
{
    if (capacity <= _capacity)
        return;
#if defined(__linux__)
    if (_isMapped) {
        void* const pages = mremap(_bytes, _capacity, capacity, MREMAP_MAYMOVE);
        if (pages == MAP_FAILED)
            throw std::bad_alloc();
        _bytes = static_cast<char*>(pages);
        _capacity = capacity;
        return;
    }
#endif
    ByteStore grown(capacity);
    if (kept > 0)
        std::memcpy(grown.data(), _bytes, kept);
    *this = std::move(grown);
}

// Leaves `_capacity` and `_isMapped` as they are, so it suits only callers that overwrite them or
// end the store.
void ByteStore::release() noexcept
{
#if defined(__linux__)
    if (_isMapped) {
        munmap(_bytes, _capacity);
        _bytes = nullptr;
        return;
    }
#endif
    std::free(_bytes);
    _bytes = nullptr;
}

} // namespace tarrowind
