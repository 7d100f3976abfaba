/*
 * Holds the slower, out-of-line parts of decoding: varints longer than a byte, fields kept
 * undecoded, the look-ahead over list elements, and the throwing of errors. Real reads move
 * `_position` and throw on bad input. The look-ahead moves only a pointer of its own and answers
 * null, so a count can stop early and leave the error to the read that follows.
 */
#include "proto/wire/Reader.h"

#include <protozero/buffer_string.hpp>
#include <protozero/varint.hpp>

namespace tarrowind::proto {

void Reader::retain(RetainedFields& fields)
{
    // No writer makes this key, and refusing it keeps a file of zeros from passing as a message.
    if (fieldNumber() == 0)
        fail("Invalid field number: 0");

    // The reads below only move `_position` past the value, so the bytes from here up to it, any
    // length prefix included, are kept as they came.
    const char* value = _position;
    switch (wireType()) {
    case WireType::varint: readVarint(); break;
    case WireType::fixed64: readBytes(sizeof(std::uint64_t)); break;
    case WireType::length_delimited: readBytes(readVarint()); break;
    case WireType::fixed32: readBytes(sizeof(std::uint32_t)); break;
    default: throw DecodeError("Invalid wire type: " + std::to_string(static_cast<unsigned>(wireType())));
    }
    protozero::add_varint_to_buffer(&fields, _key);
    fields.append(value, _position);
}

std::size_t Reader::countRun() const
{
    std::size_t count = 1;
    std::uint64_t key = 0;
    // The first key is already read, so the count starts at 1. With key 0x0A, two texts and then
    // key 0x10, the second text makes it 2 and the other key ends the loop.
    for (const char* place = skipValue(_position); place && place < _limit; ++count) {
        place = peekVarint(place, key);
        if (!place || key != _key)
            break;
        place = skipValue(place);
    }
    return count;
}

const char* Reader::peekVarint(const char* place, std::uint64_t& value) const
{
    constexpr unsigned BITS_PER_BYTE = 7;
    value = 0;
    // Low groups come first: AC 02 gives 44 + (2 << 7) = 300. Ten bytes without an end give null.
    for (unsigned shift = 0; place < _limit && shift < 64; shift += BITS_PER_BYTE) {
        const auto byte = static_cast<unsigned char>(*place++);
        value |= std::uint64_t{byte & (VARINT_CONTINUES - 1)} << shift;
        if (!(byte & VARINT_CONTINUES))
            return place;
    }
    return nullptr;
}

const char* Reader::skipValue(const char* place) const
{
    const auto left = static_cast<std::uint64_t>(_limit - place);
    std::uint64_t length = 0;
    switch (wireType()) {
    case WireType::varint: return peekVarint(place, length);
    case WireType::fixed64: return left >= sizeof(std::uint64_t) ? place + sizeof(std::uint64_t) : nullptr;
    case WireType::fixed32: return left >= sizeof(std::uint32_t) ? place + sizeof(std::uint32_t) : nullptr;
    case WireType::length_delimited:
        place = peekVarint(place, length);
        return place && length <= static_cast<std::uint64_t>(_limit - place) ? place + length : nullptr;
    default: return nullptr;
    }
}

std::uint64_t Reader::readLongVarint()
{
    try {
        return protozero::decode_varint(&_position, _end);
    } catch (const protozero::end_of_buffer_exception&) {
        failAtEnd();
    } catch (const protozero::varint_too_long_exception&) {
        fail("Invalid varint");
    }
}

void Reader::fail(const char* error)
{
    throw DecodeError(error);
}

void Reader::failAtEnd()
{
    fail("Unexpected end of input");
}

// Only a length past the whole input comes here; one that merely overruns the enclosing message is
// caught by that message's `leave()`.
void Reader::failOnLength(std::uint64_t length)
{
    throw DecodeError("Invalid message length: " + std::to_string(length));
}

void Reader::failOnEntries(FieldBound bound)
{
    throw DecodeError(std::string("The list ") + bound.field + " holds more than " + std::to_string(bound.mostEntries) +
                      " entries");
}

void Reader::failOnBytes(FieldBound bound)
{
    throw DecodeError(std::string("The text ") + bound.field + " is longer than " + std::to_string(bound.mostBytes) +
                      " bytes");
}

void FieldCursor::failOnRepeat(const char* name)
{
    throw DecodeError(std::string("Bad data format: ") + name + " cannot be set twice.");
}

} // namespace tarrowind::proto
