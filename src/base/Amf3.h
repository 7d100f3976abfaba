#pragma once

#include "base/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The Action Message Format 3, as far as preferences and particle snapshots use it.
namespace tarrowind::amf3 {

struct Value;
struct Member;

using Array = std::vector<Value>;

/// An anonymous object, written with dynamic members, or a typed one, written with sealed members.
struct Record {
    std::string classAlias;
    std::vector<Member> members;

    /// Null when there is no such member.
    const Value* find(std::string_view name) const;
};

/// Null and undefined are both `std::monostate`.
struct Value {
    std::variant<std::monostate, bool, std::int32_t, double, std::string, Array, Record> data;

    /// Null when the value is of another type.
    template <class T>
    const T* as() const
    {
        return std::get_if<T>(&data);
    }

    /// A whole real may be stored as an integer, so this takes both. NaN for any other type.
    double number() const;
};

struct Member {
    std::string name;
    Value value;
};

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a decoded value may take at most unless the caller bounds it more closely.
inline constexpr std::size_t MAX_DECODED_MEMORY = 64 << 20;

/// The one value that the bytes hold. Throws `FormatError`, also for a type that `Value` lacks, and as soon as the
/// value being built would take more than `maxMemory` (its texts, members and items, each copy of a value that a
/// reference repeats included), before it is built any further.
Value decode(ByteView bytes, std::size_t maxMemory = MAX_DECODED_MEMORY);
/// The items of the array that the bytes hold, each given to `take` and gone before the next is decoded, so that only
/// one is held at a time; `counted` hears how many there are before any is decoded, and gives what so many may take,
/// which bounds them if it is less than `maxMemory`. Their memory is counted and bounded together, as `decode` does.
/// Throws as `decode` does, also for bytes that hold something else.
void decodeItems(ByteView bytes, std::size_t maxMemory, const std::function<std::size_t(std::size_t)>& counted,
                 const std::function<void(const Value&)>& take);
/// The memory that `decode` counts for the bytes, which it refuses under a smaller bound. Throws as `decode` does.
std::size_t decodedMemory(ByteView bytes);

Bytes encode(const Value& value);

} // namespace tarrowind::amf3
