/*
 * Turns bytes in Action Message Format 3 into a tree of `Value` and back. `Reader` goes through
 * the bytes front to back and numbers strings, traits and compounds as it meets them, since a
 * later reference is just an index into one of those tables. `Writer` numbers strings and traits
 * in the same order, so its references lead to the same entries when read. The tables belong to a
 * single document, so each call of the free functions makes its own `Reader` or `Writer`.
 */
#include "base/Amf3.h"

#include "base/Numbers.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <map>
#include <utility>

namespace tarrowind::amf3 {

namespace {

enum class Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Real = 0x05,
    String = 0x06,
    Array = 0x09,
    Object = 0x0A,
};

// The low bits of a header; the rest is a length, a count or an index.
constexpr std::uint32_t INLINE_VALUE = 1;
constexpr std::uint32_t INLINE_TRAITS = 2;
constexpr std::uint32_t EXTERNALIZABLE = 4;
constexpr std::uint32_t DYNAMIC = 8;
constexpr int TRAITS_FLAG_BITS = 4;

constexpr std::uint32_t U29_MASK = (1U << 29) - 1;
// Integers are 29 bits wide in two's complement, so they run from -2^28 to 2^28 - 1.
constexpr std::int32_t INTEGER_LIMIT = 1 << 28;

// Equality covers the order of the names too, because sealed values are stored by position alone.
struct Traits {
    std::string classAlias;
    std::vector<std::string> sealedNames;
    bool isDynamic = false;

    bool operator==(const Traits&) const = default;
};

// The string table holds views into the given bytes, which must stay in place for as long as the
// reader is used.
class Reader {
public:
    Reader(ByteView bytes, std::size_t maxMemory) : _all(bytes), _rest(bytes), _maxMemory(maxMemory) {}

    Value readDocument()
    {
        Value value = readValue(0);
        if (!_rest.empty())
            throw FormatError("Bytes follow the value");
        return value;
    }

    // Reads the outermost array by hand, in the steps of `readCompound` and `readArray`, so that
    // each item can be dropped after `take`. The array still has to be entered as compound 0, or
    // references inside the items would be off by one.
    void readItems(const std::function<std::size_t(std::size_t)>& counted,
                   const std::function<void(const Value&)>& take)
    {
        spend(sizeof(Member));
        if (static_cast<Marker>(this->take(1)[0]) != Marker::Array)
            throw FormatError("The value is not an array");
        const std::uint32_t header = readU29();
        if (!(header & INLINE_VALUE))
            throw FormatError("A reference leads nowhere");
        _compounds.push_back({Marker::Array, header, _all.size() - _rest.size()});
        // The answer can only lower the bound, and what was spent before this point counts towards
        // it.
        _maxMemory = std::min(_maxMemory, counted(header >> 1));
        // The named part ends at an empty name. Its values are dropped, but reading them still
        // fills the tables that later references count on.
        while (!readString().empty())
            readValue(1);
        for (std::size_t index = 0; index < header >> 1; ++index)
            take(readValue(1));
        // Marked only after the last item, so an item that refers to compound 0 is refused as
        // containing itself.
        _compounds.front().isRead = true;
        if (!_rest.empty())
            throw FormatError("Bytes follow the value");
    }

    std::size_t memory() const { return _memory; }

private:
    // Bounds the recursion. The outermost value has depth 0, so 32 levels of arrays and objects
    // pass and a 33rd is refused.
    static constexpr int MAX_DEPTH = 32;

    /// Where an array or an object lies, so that a reference to it can be read again from its bytes.
    struct Compound {
        Marker marker;
        std::uint32_t header;
        std::size_t bodyAt;
        bool isRead = false;
    };

    // References let a few bytes stand for a great deal, so the result's memory is counted as it is built.
    void spend(std::size_t memory)
    {
        // The total never goes down, so items that were already handed on still count. A total
        // exactly at the bound passes.
        _memory += memory;
        if (_memory > _maxMemory)
            throw FormatError("The value takes more than " + std::to_string(_maxMemory) + " bytes once decoded");
    }

    ByteView take(std::size_t count)
    {
        if (count > _rest.size())
            throw FormatError("The data ends too soon");
        const ByteView taken = _rest.first(count);
        _rest = _rest.subspan(count);
        return taken;
    }

    // The index comes from the data. Tables hold only what was read so far, so a reference forward
    // fails here as well.
    template <class T>
    static const T& lookUp(const std::vector<T>& table, std::size_t index)
    {
        if (index >= table.size())
            throw FormatError("A reference leads nowhere");
        return table[index];
    }

    /// While a referenced value is read again, what it defines is in the tables already.
    bool isRereading() const { return _rereadings > 0; }

    // Each of the first three bytes gives seven bits, and its high bit tells that another follows;
    // a fourth gives all eight, for 29 in all. The bytes 0x81 0x00 give 1 << 7 | 0 = 128.
    std::uint32_t readU29()
    {
        std::uint32_t value = 0;
        for (int group = 0; group < 3; ++group) {
            const std::uint8_t byte = take(1)[0];
            value = value << 7 | (byte & 0x7FU);
            if (byte < 0x80)
                return value;
        }
        return value << 8 | take(1)[0];
    }

    std::int32_t readInteger()
    {
        const auto value = static_cast<std::int32_t>(readU29());
        // The upper half of the range stands for negative numbers: 0x1FFFFFFF is 536870911, and
        // less 536870912 that is -1.
        return value < INTEGER_LIMIT ? value : value - 2 * INTEGER_LIMIT;
    }

    double readReal()
    {
        std::uint64_t bits = 0;
        for (const std::uint8_t byte : take(sizeof bits))
            bits = bits << 8 | byte;
        return std::bit_cast<double>(bits);
    }

    std::string readString()
    {
        const std::uint32_t header = readU29();
        const bool isInline = (header & INLINE_VALUE) != 0;
        const std::string_view text = isInline ? asText(take(header >> 1)) : lookUp(_strings, header >> 1);
        // Empty text never gets a number, and `Writer` keeps to the same rule. Adding text again
        // while rereading would shift the index of every string that follows.
        if (isInline && !text.empty() && !isRereading())
            _strings.push_back(text);
        spend(sizeof(std::string) + text.size());
        return std::string(text);
    }

    Value readValue(int depth)
    {
        spend(sizeof(Member));
        const auto marker = static_cast<Marker>(take(1)[0]);
        switch (marker) {
        case Marker::Undefined:
        case Marker::Null: return {};
        case Marker::False: return {false};
        case Marker::True: return {true};
        case Marker::Integer: return {readInteger()};
        case Marker::Real: return {readReal()};
        case Marker::String: return {readString()};
        case Marker::Array:
        case Marker::Object: return readCompound(marker, depth);
        }
        throw FormatError("Unsupported type marker " + std::to_string(static_cast<int>(marker)));
    }

    Value readCompound(Marker marker, int depth)
    {
        // A repeated value is read at the depth of the reference, not of its first place, so
        // references cannot get round the limit.
        if (depth >= MAX_DEPTH)
            throw FormatError("The value is nested too deeply");

        const std::uint32_t header = readU29();
        if (!(header & INLINE_VALUE)) {
            // A copy, read again from where the earlier one lies: nothing is kept to be copied, and the copy is
            // counted, and refused past the bound, as it is built.
            const Compound earlier = lookUp(_compounds, header >> 1);
            // The mark is set once the body is complete. Without this test, a reference from
            // inside a value to itself would be reread without end.
            if (!earlier.isRead)
                throw FormatError("A value contains itself");
            // Reading jumps to the first byte after the earlier header, then returns to just
            // behind the reference.
            const ByteView rest = std::exchange(_rest, _all.subspan(earlier.bodyAt));
            // A count rather than a flag, since the reread body may hold references of its own.
            ++_rereadings;
            Value value = readBody(earlier.marker, earlier.header, depth);
            --_rereadings;
            _rest = rest;
            return value;
        }

        if (isRereading())
            return readBody(marker, header, depth);
        // The number is taken before the body is read, as an outer value comes before those inside
        // it. The entry is found again by index because nested values may make the vector move its
        // elements.
        const std::size_t index = _compounds.size();
        _compounds.push_back({marker, header, _all.size() - _rest.size()});
        Value value = readBody(marker, header, depth);
        _compounds[index].isRead = true;
        return value;
    }

    Value readBody(Marker marker, std::uint32_t header, int depth)
    {
        return marker == Marker::Array ? Value{readArray(header >> 1, depth)} : Value{readRecord(header, depth)};
    }

    // The count is only a claim of the data, up to 2^28 - 1, so no room is reserved for it; the
    // array grows as items are really read and paid for.
    Array readArray(std::size_t count, int depth)
    {
        // Only the dense part is kept.
        while (!readString().empty())
            readValue(depth + 1);

        Array items;
        for (std::size_t index = 0; index < count; ++index)
            items.push_back(readValue(depth + 1));
        return items;
    }

    // Expects a header whose lowest bit is set. For example 35, binary 100011, means new traits,
    // not dynamic, with 35 >> 4 = 2 sealed names; 9, binary 1001, refers to traits 9 >> 2 = 2.
    Traits readTraits(std::uint32_t header)
    {
        if (!(header & INLINE_TRAITS))
            return lookUp(_traits, header >> 2);
        if (header & EXTERNALIZABLE)
            throw FormatError("Externalizable objects are not supported");

        Traits traits{.classAlias = readString(), .isDynamic = (header & DYNAMIC) != 0};
        for (std::uint32_t count = header >> TRAITS_FLAG_BITS; count > 0; --count)
            traits.sealedNames.push_back(readString());
        if (!isRereading())
            _traits.push_back(traits);
        return traits;
    }

    // Sealed values come first, in the order of their names; a dynamic object then adds pairs of
    // name and value up to an empty name.
    Record readRecord(std::uint32_t header, int depth)
    {
        const Traits traits = readTraits(header);
        // Referenced traits take hardly any input, yet each record gets its own copy of the alias
        // and names, so they are charged per record.
        spend(traits.classAlias.size());
        Record record{.classAlias = traits.classAlias};
        for (const std::string& name : traits.sealedNames) {
            spend(name.size());
            record.members.push_back({name, readValue(depth + 1)});
        }
        if (traits.isDynamic) {
            for (std::string name = readString(); !name.empty(); name = readString())
                record.members.push_back({name, readValue(depth + 1)});
        }
        return record;
    }

    ByteView _all;
    // Always the tail of `_all`, so the difference of their sizes is the current position.
    ByteView _rest;
    std::size_t _maxMemory;
    std::size_t _memory = 0;
    int _rereadings = 0;
    std::vector<std::string_view> _strings;
    std::vector<Traits> _traits;
    // Arrays and objects share one numbering.
    std::vector<Compound> _compounds;
};

// Refers back only to strings and traits; an array or object that occurs twice is written out
// twice.
class Writer {
public:
    // Gives the buffer away and leaves the tables filled, so a writer serves for one document.
    Bytes writeDocument(const Value& value)
    {
        writeValue(value);
        return std::move(_bytes);
    }

private:
    // The cast drops all but the low eight bits, so callers shift without masking.
    void writeByte(std::uint64_t lowBits) { _bytes.push_back(static_cast<std::uint8_t>(lowBits)); }
    void writeMarker(Marker marker) { _bytes.push_back(static_cast<std::uint8_t>(marker)); }

    // The reverse of `readU29`: 128 needs one leading byte, 128 >> 7 | 0x80 = 0x81, and then 0x00.
    // Lengths arrive with a flag bit added, so a text of 2^28 bytes or more is refused here.
    void writeU29(std::size_t value)
    {
        if (value > U29_MASK)
            throw FormatError("The value is too large");

        // Only a fourth byte carries eight bits.
        const int lastBits = value >= 1U << 21 ? 8 : 7;
        const int leadingBytes = (value >= 1U << 7) + (value >= 1U << 14) + (value >= 1U << 21);
        for (int group = leadingBytes - 1; group >= 0; --group)
            writeByte(value >> (lastBits + 7 * group) | 0x80);
        writeByte(value & ((1U << lastBits) - 1));
    }

    // Writing "a", "b", "a" gives header 3 with each of the first two, for length 1 and the inline
    // bit, and then just 0, the index of "a" shifted by one.
    void writeString(const std::string& text)
    {
        if (!text.empty()) {
            const auto [entry, isNew] = _strings.emplace(text, _strings.size());
            if (!isNew)
                return writeU29(entry->second << 1);
        }
        writeU29(text.size() << 1 | INLINE_VALUE);
        _bytes.insert(_bytes.end(), text.begin(), text.end());
    }

    void writeTraits(const Traits& traits)
    {
        const auto known = std::ranges::find(_traits, traits);
        // The low bits 01 say that the object is inline but its traits are known: index 2 becomes
        // 2 << 2 | 1 = 9.
        if (known != _traits.end())
            return writeU29(static_cast<std::size_t>(known - _traits.begin()) << 2 | INLINE_VALUE);

        _traits.push_back(traits);
        const std::uint32_t flags = INLINE_VALUE | INLINE_TRAITS | (traits.isDynamic ? DYNAMIC : 0);
        writeU29(traits.sealedNames.size() << TRAITS_FLAG_BITS | flags);
        writeString(traits.classAlias);
        for (const std::string& name : traits.sealedNames)
            writeString(name);
    }

    void writeValue(const Value& value)
    {
        std::visit([this](const auto& content) { write(content); }, value.data);
    }

    void write(std::monostate) { writeMarker(Marker::Null); }
    void write(bool flag) { writeMarker(flag ? Marker::True : Marker::False); }

    void write(std::int32_t integer)
    {
        // An integer that doesn't fit 29 bits goes out as a real and is decoded as a `double`,
        // which `Value::number` evens out.
        if (integer < -INTEGER_LIMIT || integer >= INTEGER_LIMIT)
            return write(static_cast<double>(integer));
        writeMarker(Marker::Integer);
        writeU29(static_cast<std::uint32_t>(integer) & U29_MASK);
    }

    void write(double real)
    {
        writeMarker(Marker::Real);
        for (int shift = 56; shift >= 0; shift -= 8)
            writeByte(std::bit_cast<std::uint64_t>(real) >> shift);
    }

    void write(const std::string& text)
    {
        writeMarker(Marker::String);
        writeString(text);
    }

    void write(const Array& items)
    {
        writeMarker(Marker::Array);
        writeU29(items.size() << 1 | INLINE_VALUE);
        // An empty name closes the named part, which `Array` doesn't have. An array of one null is
        // thus 09 03 01 01.
        writeString({});
        for (const Value& item : items)
            writeValue(item);
    }

    void write(const Record& record)
    {
        Traits traits{.classAlias = record.classAlias, .isDynamic = record.classAlias.empty()};
        if (!traits.isDynamic) {
            for (const Member& member : record.members)
                traits.sealedNames.push_back(member.name);
        }

        writeMarker(Marker::Object);
        writeTraits(traits);
        for (const Member& member : record.members) {
            // An empty name would be read as the end of a dynamic object's members.
            if (member.name.empty())
                throw FormatError("A member needs a name");
            if (traits.isDynamic)
                writeString(member.name);
            writeValue(member.value);
        }
        if (traits.isDynamic)
            writeString({});
    }

    Bytes _bytes;
    std::map<std::string, std::size_t> _strings;
    std::vector<Traits> _traits;
};

} // namespace

// Gives the first of several members with the same name. The pointer holds only until `members`
// changes.
const Value* Record::find(std::string_view name) const
{
    const auto member = std::ranges::find(members, name, &Member::name);
    return member == members.end() ? nullptr : &member->value;
}

double Value::number() const
{
    if (const auto* integer = as<std::int32_t>())
        return *integer;
    const auto* real = as<double>();
    return real ? *real : NaN;
}

Value decode(ByteView bytes, std::size_t maxMemory)
{
    return Reader(bytes, maxMemory).readDocument();
}

// Bad data may show up only after `take` has had the earlier items, so a caller that wants all or
// nothing must be able to drop them.
void decodeItems(ByteView bytes, std::size_t maxMemory, const std::function<std::size_t(std::size_t)>& counted,
                 const std::function<void(const Value&)>& take)
{
    Reader(bytes, maxMemory).readItems(counted, take);
}

// Builds the whole value without a bound and discards it, so it costs as much as decoding.
std::size_t decodedMemory(ByteView bytes)
{
    Reader reader(bytes, std::numeric_limits<std::size_t>::max());
    reader.readDocument();
    return reader.memory();
}

Bytes encode(const Value& value)
{
    return Writer().writeDocument(value);
}

} // namespace tarrowind::amf3
