#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tarrowind::proto {

/// One declared field as the reader sees it: how it travels, and what it may hold.
struct FieldShape {
    enum class Kind : std::uint8_t { Varint, Float, Text, Message };

    std::string_view name;
    std::uint32_t number;
    Kind kind;
    bool repeated;
    /// The type of a message field; empty for the others.
    std::string_view type;
    /// The bounds that the field declares, 0 where it declares none.
    std::uint32_t mostEntries;
    std::uint32_t mostBytes;
};

/// One message of the game's schema.
struct MessageShape {
    std::string_view name;
    std::span<const FieldShape> fields;
    /// Reads `bytes` as this message and drops it, throwing `DecodeError` as `decode()` does.
    void (*decode)(std::string_view bytes, std::size_t mostDecoded);
};

/// Every message of the game's schema, in the order of its files and of their declarations: what the tests walk to
/// weigh the bounds, and what the table of the bounds is made from.
std::span<const MessageShape> messageShapes();

} // namespace tarrowind::proto
