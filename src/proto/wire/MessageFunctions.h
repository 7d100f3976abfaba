#pragma once

#include "proto/Codec.h"
#include "proto/wire/Reader.h"
#include "proto/wire/Writer.h"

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
Message MessageFunctions<Message>::decode(std::string_view bytes)
{
    Message message;
    Reader reader(bytes);
    readFields(reader, message);
    return message;
}

template <class Message>
Message* MessageFunctions<Message>::create()
{
    return new Message;
}

template <class Message>
Message* MessageFunctions<Message>::copy(const Message& message)
{
    return new Message(message);
}

template <class Message>
Message* MessageFunctions<Message>::take(Message&& message)
{
    return new Message(std::move(message));
}

template <class Message>
void MessageFunctions<Message>::destroy(Message* message) noexcept
{
    delete message;
}

} // namespace tarrowind::proto
