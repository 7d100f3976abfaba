#pragma once

#include "proto/Box.h"
#include "proto/wire/WireType.h"

#include <protozero/varint.hpp>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarrowind::proto {

/// Writes fields for the generated `writeFields()`, in a single pass.
class Writer {
public:
    Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer() { std::free(_begin); }

    std::string_view bytes() const { return {_begin, size()}; }

    /// A negative number is widened to 64 bits, and so takes ten bytes.
    template <Varint T>
    void write(std::uint32_t number, T value)
    {
        beginField(number, WireType::varint);
        putVarint(static_cast<std::uint64_t>(value));
    }

    void write(std::uint32_t number, float value)
    {
        beginField(number, WireType::fixed32);
        put(&value, sizeof value);
    }

    void write(std::uint32_t number, const std::string& text)
    {
        beginField(number, WireType::length_delimited, text.size());
        putVarint(text.size());
        put(text.data(), text.size());
    }

    template <GeneratedMessage T>
    void write(std::uint32_t number, const T& message)
    {
        beginField(number, WireType::length_delimited);
        ++_position; // Most lengths fit one byte.
        const std::size_t start = size();
        writeFields(*this, message);

        const std::size_t length = size() - start;
        if (length < VARINT_CONTINUES)
            _begin[start - 1] = static_cast<char>(length);
        else
            insertLongLength(start);
    }

    template <class T>
    void write(std::uint32_t number, const std::optional<T>& value)
    {
        if (value)
            write(number, *value);
    }

    /// A required message that is missing is left out, so that it reads back as missing.
    template <class T>
    void write(std::uint32_t number, const Box<T>& message)
    {
        if (message)
            write(number, *message);
    }

    template <class T>
    void write(std::uint32_t number, const std::vector<T>& list)
    {
        for (const T& element : list)
            write(number, element);
    }

    void writeRetained(const RetainedFields& fields)
    {
        if (!fields.empty()) {
            reserve(fields.size());
            put(fields.data(), fields.size());
        }
    }

private:
    static constexpr std::size_t MAX_VARINT_SIZE = protozero::max_varint_length;

    std::size_t size() const { return static_cast<std::size_t>(_position - _begin); }

    /// Writes the key, leaving room for one number and `extra` bytes.
    void beginField(std::uint32_t number, WireType type, std::size_t extra = 0)
    {
        reserve(2 * MAX_VARINT_SIZE + extra);
        putVarint(number << WIRE_TYPE_BITS | static_cast<std::uint32_t>(type));
    }

    void reserve(std::size_t count)
    {
        if (count > static_cast<std::size_t>(_end - _position))
            grow(count);
    }

    void putVarint(std::uint64_t value) { _position += protozero::add_varint_to_buffer(_position, value); }
    void put(const void* data, std::size_t count)
    {
        std::memcpy(std::exchange(_position, _position + count), data, count);
    }

    void grow(std::size_t count);
    void insertLongLength(std::size_t start);

    // From malloc, because realloc can grow a large block without copying or clearing it.
    char* _begin = nullptr;
    char* _position = nullptr;
    char* _end = nullptr;
};

} // namespace tarrowind::proto
