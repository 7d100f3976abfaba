#pragma once

#include "proto/Arena.h"
#include "proto/Codec.h"
#include "proto/wire/Reader.h"
#include "proto/wire/Writer.h"

#include <algorithm>
#include <new>

/// For the generated sources alone: each instantiates these for its messages.
namespace tarrowind::proto {

template <class Message>
std::string MessageFunctions<Message>::encode(const Message& message)
{
    Writer writer;
    writeFields(writer, message);
    return writer.finish();
}

template <class Message>
Message MessageFunctions<Message>::decode(std::string_view bytes, std::size_t mostDecoded)
{
    Message message;
    Reader reader(bytes, mostDecoded);
    readFields(reader, message);
    return message;
}

/// A message that a `Box` holds comes after the arena that it is in, or null for the heap.
template <class Message>
struct BoxedPlace {
    static constexpr std::size_t HEADER = std::max(sizeof(Arena*), alignof(Message));
    static constexpr std::size_t SIZE = HEADER + sizeof(Message);
    static constexpr std::size_t ALIGNMENT = std::max(alignof(Arena*), alignof(Message));
    static_assert(ALIGNMENT <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    /// Room for a message, in `arena` if there is one and it is not sealed.
    static void* make(Arena* arena)
    {
        if (arena && arena->sealed())
            arena = nullptr;
        void* block = arena ? arena->allocate(SIZE, ALIGNMENT) : ::operator new(SIZE);
        *static_cast<Arena**>(block) = arena;
        if (arena)
            arena->hold();
        return static_cast<char*>(block) + HEADER;
    }

    static void* blockOf(Message* message) { return reinterpret_cast<char*>(message) - HEADER; }
    static Arena* arenaOf(Message* message) { return *static_cast<Arena**>(blockOf(message)); }

    /// Gives the room back when making the message failed.
    static void unmake(void* place) noexcept
    {
        void* block = static_cast<char*>(place) - HEADER;
        if (Arena* arena = *static_cast<Arena**>(block)) {
            Arena::forget(block, SIZE);
            arena->release();
        } else {
            ::operator delete(block);
        }
    }
};

template <class Message>
Message* MessageFunctions<Message>::create(Arena* arena)
{
    void* place = BoxedPlace<Message>::make(arena);
    return new (place) Message;
}

template <class Message>
Message* MessageFunctions<Message>::copy(const Message& message)
{
    void* place = BoxedPlace<Message>::make(nullptr);
    try {
        return new (place) Message(message);
    } catch (...) {
        BoxedPlace<Message>::unmake(place);
        throw;
    }
}

template <class Message>
Message* MessageFunctions<Message>::take(Message&& message)
{
    return new (BoxedPlace<Message>::make(nullptr)) Message(std::move(message));
}

template <class Message>
void MessageFunctions<Message>::destroy(Message* message) noexcept
{
    message->~Message();
    BoxedPlace<Message>::unmake(message);
}

} // namespace tarrowind::proto
