#pragma once

#include "proto/Box.h"
#include "proto/List.h"
#include "proto/Text.h"
#include "proto/wire/WireType.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tarrowind::proto {

/// What the schema lets one field hold: entries of a list and bytes of a text, or of each text of a list; 0 for no
/// bound. Past either, the message is refused before the entry or the text is made.
struct FieldBound {
    std::uint32_t mostEntries;
    std::uint32_t mostBytes;
    /// As errors name the field: "BaseResp.notifications".
    const char* field;
};

/// Reads field values for the generated `readFields()`. Every length is checked against the input
/// before anything is sized by it; every failure is a `DecodeError`. The lists, sub-messages and texts that it fills
/// share one arena.
class Reader {
public:
    /// The lists, sub-messages and texts that it fills take `mostDecoded` bytes at most.
    Reader(std::string_view bytes, std::size_t mostDecoded)
        : _position(bytes.data()), _end(_position + bytes.size()), _limit(_end), _mostDecoded(mostDecoded)
    {
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    /// Reads the next key, unless the current message has ended.
    [[gnu::always_inline]] bool nextField()
    {
        if (_position >= _limit)
            return false;
        _key = static_cast<std::uint32_t>(readVarint());
        return true;
    }

    std::uint32_t fieldNumber() const { return _key >> WIRE_TYPE_BITS; }

    template <Varint T>
    [[gnu::always_inline]] void read(T& value)
    {
        value = static_cast<T>(readVarint());
    }

    void read(float& value) { std::memcpy(&value, readBytes(sizeof value).data(), sizeof value); }
    /// The field is empty. Inside a list or a sub-message, which hold the arena, the text goes there too; in
    /// the outer message, which nothing holds it for, it is on the heap.
    [[gnu::always_inline]] void read(Text& value, FieldBound bound = {}) { readText(value, _depth != 0, bound); }

    template <GeneratedMessage T>
    [[gnu::always_inline]] void read(T& message)
    {
        const char* outerLimit = enter();
        ++_depth;
        readFields(*this, message);
        --_depth;
        leave(outerLimit, "Invalid nested message");
    }

    template <class T>
    void read(std::optional<T>& value, FieldBound bound = {})
    {
        if constexpr (std::is_same_v<T, Text>)
            read(value.emplace(), bound);
        else
            read(value.emplace());
    }

    template <class T>
    void read(Box<T>& message)
    {
        read(message.emplace(&arena()));
    }

    template <class T>
    void read(List<T>& list, FieldBound bound = {})
    {
        if (std::is_class_v<T> || wireType() != WireType::length_delimited) {
            // Elements usually come in one run: counting it first spares growing the list again and again, and
            // refuses a run past the bound before any of it is made.
            if (list.empty()) {
                const std::size_t run = countRun();
                if (bound.mostEntries != 0 && run > bound.mostEntries)
                    failOnEntries(bound);
                startList(list, run);
            } else {
                refuseAnotherPast(list, bound);
            }
            if constexpr (std::is_same_v<T, Text>)
                return readText(list.emplace_back(), true, bound);
            else
                return read(list.emplace_back());
        }

        const char* outerLimit = enter();
        if (list.empty())
            startList(list, 0);
        while (_position < _limit) {
            refuseAnotherPast(list, bound);
            read(list.emplace_back());
        }
        leave(outerLimit, "Invalid packed repeated data");
    }

    /// Keeps the current field, which the message does not declare.
    void retain(RetainedFields& fields);

private:
    /// An arena's first chunk gets this much room for each byte of input left, which holds the lists,
    /// sub-messages and texts of the game's content with a little to spare.
    static constexpr std::size_t ARENA_ROOM_PER_BYTE = 4;

    /// Puts an empty list in the arena, with room for `count` elements. It is made anew, as it may be on the
    /// heap; a decoded message's lists are all empty and hold nothing until they are read.
    template <class T>
    void startList(List<T>& list, std::size_t count)
    {
        Arena* const lists = &arena();
        list.~List<T>();
        new (&list) List<T>(ListAllocator<T>(lists));
        list.reserve(count);
    }

    Arena& arena()
    {
        return _arena.get(ARENA_ROOM_PER_BYTE * static_cast<std::size_t>(_end - _position), _mostDecoded);
    }

    /// How many values with the current key follow one another from here, this one included. Bad bytes end
    /// the count; reading them fails later.
    std::size_t countRun() const;
    /// Read ahead without failing: both give the place after what they read, or null if it does not fit.
    const char* peekVarint(const char* place, std::uint64_t& value) const;
    const char* skipValue(const char* place) const;

    template <class T>
    [[gnu::always_inline]] static void refuseAnotherPast(const List<T>& list, FieldBound bound)
    {
        if (bound.mostEntries != 0 && list.size() >= bound.mostEntries)
            failOnEntries(bound);
    }

    [[gnu::always_inline]] void readText(Text& value, bool inArena, FieldBound bound)
    {
        const std::uint64_t length = readVarint();
        if (bound.mostBytes != 0 && length > bound.mostBytes)
            failOnBytes(bound);
        const std::string_view text = readBytes(length);
        if (text.empty())
            return;
        if (!inArena || text.size() >= std::numeric_limits<std::uint32_t>::max())
            return value.assign(text);
        char* block = static_cast<char*>(arena().allocate(text.size() + 1, 1));
        std::memcpy(block, text.data(), text.size());
        block[text.size()] = '\0';
        value._data = block;
        value._size = static_cast<std::uint32_t>(text.size());
    }

    WireType wireType() const { return static_cast<WireType>(_key & ((1U << WIRE_TYPE_BITS) - 1)); }
    std::uint64_t bytesLeft() const { return static_cast<std::uint64_t>(_end - _position); }

    [[gnu::always_inline]] std::uint64_t readVarint()
    {
        if (_position != _end && !(*_position & VARINT_CONTINUES))
            return static_cast<std::uint64_t>(*_position++);
        return readLongVarint();
    }

    [[gnu::always_inline]] std::string_view readBytes(std::uint64_t count)
    {
        if (count > bytesLeft())
            failAtEnd();
        return {std::exchange(_position, _position + count), static_cast<std::size_t>(count)};
    }

    /// Reads a length and narrows the limit to it. Returns the limit to go back to.
    [[gnu::always_inline]] const char* enter()
    {
        const std::uint64_t length = readVarint();
        if (length > bytesLeft())
            failOnLength(length);
        return std::exchange(_limit, _position + length);
    }

    [[gnu::always_inline]] void leave(const char* outerLimit, const char* overrunError)
    {
        if (_position != _limit)
            fail(overrunError);
        _limit = outerLimit;
    }

    std::uint64_t readLongVarint();

    [[noreturn]] static void fail(const char* error);
    [[noreturn]] static void failAtEnd();
    [[noreturn]] static void failOnLength(std::uint64_t length);
    [[noreturn]] static void failOnEntries(FieldBound bound);
    [[noreturn]] static void failOnBytes(FieldBound bound);

    ArenaHold _arena;
    const char* _position;
    const char* _end;
    /// The end of the message or packed run being read. A value may run past it, but never past `_end`.
    const char* _limit;
    std::size_t _mostDecoded;
    std::uint32_t _key = 0;
    /// How deep in sub-messages the field being read is: 0 in the outer message.
    unsigned _depth = 0;
};

/// Walks the fields of one message and remembers which singular ones it has met.
class FieldCursor {
public:
    explicit FieldCursor(Reader& reader) : _reader(reader) {}

    bool next() { return _reader.nextField(); }

    /// `index` is the field's place among those that its message declares.
    void expectOnce(unsigned index, const char* name)
    {
        const std::uint64_t mark = std::uint64_t{1} << index;
        if (_seen & mark)
            failOnRepeat(name);
        _seen |= mark;
    }

private:
    [[noreturn]] static void failOnRepeat(const char* name);

    Reader& _reader;
    std::uint64_t _seen = 0;
};

} // namespace tarrowind::proto
