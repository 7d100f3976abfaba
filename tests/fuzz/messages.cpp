// The two messages that come from outside: a reply's body, and the cached content.

#include "fuzz/Fuzz.h"
#include "proto/Operations.h"

namespace tarrowind {

template <class Message>
static void fuzzAs(std::string_view input)
{
    Message message;
    try {
        message = proto::decode<Message>(input);
    } catch (const proto::DecodeError&) {
        return;
    }
    // Bytes are compared, not messages: a float may be NaN.
    const std::string bytes = proto::encode(message);
    require(proto::encode(proto::decode<Message>(bytes)) == bytes, "what was read survives a round trip");
}

void fuzz(std::string_view input)
{
    fuzzAs<proto::BaseResp>(input);
    fuzzAs<proto::GameContentTO>(input);
}

} // namespace tarrowind
