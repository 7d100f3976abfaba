#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// The messages are plain structs, generated from schema/. Their encoding is that of Protocol Buffers 2,
/// but for the rules that the game's server and its cached files rely on:
/// - fields are written in the order of declaration, lists never packed (both forms are read);
/// - a singular field that comes twice is an error;
/// - a missing required field reads as zero or as no message, and an enumeration holds any number;
/// - a declared field is read as its declared type, whatever wire type its key claims.
namespace tarrowind::proto {

/// The encoded fields that a message does not declare. They are written back after the declared ones,
/// so what a newer server sends survives in the cache.
using RetainedFields = std::string;

class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Arena;

/// Compiled once for each message, in the library, rather than wherever a message is used.
template <class Message>
struct MessageFunctions {
    static std::string encode(const Message& message);
    static Message decode(std::string_view bytes);

    /// These make a message that `destroy()` will end: on the heap, or in an arena that it then holds.
    static Message* create(Arena* arena = nullptr);
    static Message* copy(const Message& message);
    static Message* take(Message&& message);
    static void destroy(Message* message) noexcept;
};

template <class Message>
std::string encode(const Message& message)
{
    return MessageFunctions<Message>::encode(message);
}

/// Reads bytes that hold exactly one message. Throws `DecodeError`.
template <class Message>
Message decode(std::string_view bytes)
{
    return MessageFunctions<Message>::decode(bytes);
}

} // namespace tarrowind::proto
