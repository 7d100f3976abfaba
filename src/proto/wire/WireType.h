#pragma once

#include <protozero/types.hpp>

#include <bit>
#include <type_traits>

namespace tarrowind::proto {

using WireType = protozero::pbf_wire_type;

/// A key is the field number shifted left by this, with the wire type in the low bits.
constexpr unsigned WIRE_TYPE_BITS = 3;

/// Set in every byte of a varint but the last.
constexpr unsigned VARINT_CONTINUES = 0x80;

/// The field types that travel as a varint.
template <class T>
concept Varint = std::is_integral_v<T> || std::is_enum_v<T>;

template <class T>
concept GeneratedMessage = requires(T message)
{
    message.retainedFields;
};

static_assert(std::endian::native == std::endian::little, "floats are copied to and from the wire as they are");

} // namespace tarrowind::proto
