#pragma once

#include "base/Bytes.h"

#include <cstdint>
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

/// The one value that the bytes hold. Throws `FormatError`, also for a type that `Value` lacks.
Value decode(ByteView bytes);

Bytes encode(const Value& value);

} // namespace tarrowind::amf3
