#pragma once

#include "proto/Arena.h"

#include <limits>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace tarrowind::proto {

/// Gives a list its blocks from the heap, or while it is decoded from the arena of its message, which it then
/// holds. A copy of a list is on the heap again, whatever its source, and shares nothing with it; a list moved
/// or swapped takes its blocks with it.
template <class T>
class ListAllocator {
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    ListAllocator() noexcept = default;

    explicit ListAllocator(Arena* arena) noexcept : _arena(arena)
    {
        if (_arena)
            _arena->hold();
    }

    ListAllocator(const ListAllocator& other) noexcept : ListAllocator(other._arena) {}

    template <class U>
    ListAllocator(const ListAllocator<U>& other) noexcept : ListAllocator(other.arena())
    {
    }

    ListAllocator& operator=(const ListAllocator& other) noexcept
    {
        ListAllocator held(other);
        std::swap(_arena, held._arena);
        return *this;
    }

    ~ListAllocator()
    {
        if (_arena)
            _arena->release();
    }

    T* allocate(std::size_t count)
    {
        if (!_arena || _arena->sealed())
            return std::allocator<T>().allocate(count);
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(_arena->allocate(count * sizeof(T), alignof(T)));
    }

    void deallocate(T* block, std::size_t count) noexcept
    {
        if (_arena && _arena->owns(block))
            Arena::forget(block, count * sizeof(T));
        else
            std::allocator<T>().deallocate(block, count);
    }

    ListAllocator select_on_container_copy_construction() const noexcept { return {}; }

    Arena* arena() const noexcept { return _arena; }

    friend bool operator==(const ListAllocator& first, const ListAllocator& second) noexcept
    {
        return first._arena == second._arena;
    }

private:
    Arena* _arena = nullptr;
};

/// A repeated field. It reads like `std::vector`, which it is.
template <class T>
using List = std::vector<T, ListAllocator<T>>;

} // namespace tarrowind::proto
