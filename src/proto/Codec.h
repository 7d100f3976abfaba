#pragma once

#include <cstddef>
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

/// The most memory that the lists, sub-messages and texts of one decoded message may take: four times the largest
/// message that the game is sent, a sync reply with the whole content, at a live game's size (about 4 MB; the sample
/// world's 0.8 MB). A reply of a few bytes that claims millions of parts is refused at this, before it holds the
/// memory or the time that building them would take.
inline constexpr std::size_t MAX_DECODED_SIZE = std::size_t{16} << 20;

/// Compiled once for each message, in the library, rather than wherever a message is used.
template <class Message>
struct MessageFunctions {
    static std::string encode(const Message& message);
    static Message decode(std::string_view bytes, std::size_t mostDecoded);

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

/// Reads bytes that hold exactly one message, which takes at most `mostDecoded` bytes of memory beside its own
/// fields and its outer texts, which are no larger than the bytes. Throws `DecodeError`.
template <class Message>
Message decode(std::string_view bytes, std::size_t mostDecoded = MAX_DECODED_SIZE)
{
    return MessageFunctions<Message>::decode(bytes, mostDecoded);
}

} // namespace tarrowind::proto
