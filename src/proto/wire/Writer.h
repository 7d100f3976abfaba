#pragma once

#include "proto/Box.h"
#include "proto/Text.h"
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

/// Writes fields for the generated `writeFields()`, in a single pass. A nested message gets one byte for its
/// length, which most need; a longer length is put in place by `finish()`, as it copies the bytes out, so that
/// nothing written is moved twice. Inlining is forced so that each key becomes a constant.
class Writer {
public:
    Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer();

    /// All that was written, with every length in place.
    std::string finish() const;

    /// A length that needs more than the byte at `place`.
    struct LongLength {
        std::size_t place;
        std::size_t length;
    };

    /// A negative number is widened to 64 bits, and so takes ten bytes.
    template <Varint T>
    [[gnu::always_inline]] void write(std::uint32_t number, T value)
    {
        _position = putVarint(beginField(number, WireType::varint), static_cast<std::uint64_t>(value));
    }

    [[gnu::always_inline]] void write(std::uint32_t number, float value)
    {
        put(beginField(number, WireType::fixed32), &value, sizeof value);
    }

    [[gnu::always_inline]] void write(std::uint32_t number, const Text& text)
    {
        const std::size_t size = text.size();
        char* place = putVarint(beginField(number, WireType::length_delimited, size), size);
        _position = place + size;
        copyText(place, text.data(), size);
    }

    template <GeneratedMessage T>
    [[gnu::always_inline]] void write(std::uint32_t number, const T& message)
    {
        _position = beginField(number, WireType::length_delimited) + 1; // Most lengths fit one byte.
        const std::size_t start = size();
        const std::size_t outerGrowth = _growth;
        const std::size_t outerLongLengths = _longLengths.size();
        writeFields(*this, message);

        // The longer lengths inside will make the message longer by what they need beyond their byte.
        const std::size_t length = size() - start + (_growth - outerGrowth);
        if (length < VARINT_CONTINUES)
            _begin[start - 1] = static_cast<char>(length);
        else
            addLongLength(start - 1, length, outerLongLengths);
    }

    template <class T>
    [[gnu::always_inline]] void write(std::uint32_t number, const std::optional<T>& value)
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

    template <class T, class Allocator>
    [[gnu::always_inline]] void write(std::uint32_t number, const std::vector<T, Allocator>& list)
    {
        for (const T& element : list)
            write(number, element);
    }

    [[gnu::always_inline]] void writeRetained(const RetainedFields& fields)
    {
        if (!fields.empty()) {
            reserve(fields.size());
            put(_position, fields.data(), fields.size());
        }
    }

private:
    static constexpr std::size_t MAX_VARINT_SIZE = protozero::max_varint_length;

    std::size_t size() const { return static_cast<std::size_t>(_position - _begin); }

    /// Writes the key and returns the place after it, where one number and `extra` bytes will fit.
    [[gnu::always_inline]] char* beginField(std::uint32_t number, WireType type, std::size_t extra = 0)
    {
        reserve(2 * MAX_VARINT_SIZE + extra);
        return putVarint(_position, number << WIRE_TYPE_BITS | static_cast<std::uint32_t>(type));
    }

    [[gnu::always_inline]] void reserve(std::size_t count)
    {
        if (count > static_cast<std::size_t>(_end - _position)) [[unlikely]]
            grow(count);
    }

    /// Most texts are short: two words that may overlap copy them without a call, and read nothing past the end.
    [[gnu::always_inline]] static void copyText(char* place, const char* text, std::size_t size)
    {
        if (size > 2 * sizeof(std::uint64_t)) {
            std::memcpy(place, text, size);
        } else if (size >= sizeof(std::uint64_t)) {
            copyTwoOverlapping<std::uint64_t>(place, text, size);
        } else if (size >= sizeof(std::uint32_t)) {
            copyTwoOverlapping<std::uint32_t>(place, text, size);
        } else if (size != 0) {
            place[0] = text[0];
            place[size / 2] = text[size / 2];
            place[size - 1] = text[size - 1];
        }
    }

    template <class Word>
    [[gnu::always_inline]] static void copyTwoOverlapping(char* place, const char* text, std::size_t size)
    {
        Word first;
        Word last;
        std::memcpy(&first, text, sizeof(Word));
        std::memcpy(&last, text + size - sizeof(Word), sizeof(Word));
        std::memcpy(place, &first, sizeof(Word));
        std::memcpy(place + size - sizeof(Word), &last, sizeof(Word));
    }

    static char* putVarint(char* place, std::uint64_t value)
    {
        return place + protozero::add_varint_to_buffer(place, value);
    }

    void put(char* place, const void* data, std::size_t count)
    {
        _position = place + count;
        std::memcpy(place, data, count);
    }

    void grow(std::size_t count);
    /// Keeps the long lengths in the order of their places: this one comes before those inside its message.
    void addLongLength(std::size_t place, std::size_t length, std::size_t index);

    // From malloc, because realloc can grow a large block without copying or clearing it.
    char* _begin = nullptr;
    char* _position = nullptr;
    char* _end = nullptr;
    std::vector<LongLength> _longLengths;
    /// What the long lengths add to the bytes written.
    std::size_t _growth = 0;
};

} // namespace tarrowind::proto
