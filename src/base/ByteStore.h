#pragma once

#include <cstddef>

namespace tarrowind {

/// Memory for bytes that are read into it in place: it is not set before they come, and a large store grows by
/// moving its pages rather than copying what it holds, where the system can.
class ByteStore {
public:
    ByteStore() = default;
    explicit ByteStore(std::size_t capacity);
    ByteStore(ByteStore&& other) noexcept;
    ByteStore& operator=(ByteStore&& other) noexcept;
    ByteStore(const ByteStore&) = delete;
    ByteStore& operator=(const ByteStore&) = delete;
    ~ByteStore();

    char* data() const { return _bytes; }
    std::size_t capacity() const { return _capacity; }

    /// Makes room for `capacity` bytes in all, keeping the first `kept`.
    void grow(std::size_t capacity, std::size_t kept);

private:
    void release() noexcept;

    char* _bytes = nullptr;
    std::size_t _capacity = 0;
    bool _isMapped = false;
};

} // namespace tarrowind
