// The game's side of a long reply: read from its connection, cut as a frame and handed to a worker to decode. Only
// the game thread's processor time counts; the peer writes on a thread of its own, and the decoding is a worker's.

#include "LoopbackPeer.h"
#include "Walks.h"
#include "base/Owner.h"
#include "game/core/Constants.h"
#include "game/rpc/socket/SocketClient.h"
#include "game/rpc/socket/SocketResponse.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "proto/Codec.h"
#include "proto/Envelope.h"
#include "proto/Frame.h"
#include "proto/Operations.h"

#include <sys/socket.h>

#include <stdexcept>

namespace tarrowind {
namespace {

constexpr std::size_t SMALLER_GAME_REPLY = (16 << 20) / GROWTH;
/// A sync that carries a live game's whole content and its player, about as large as such a reply comes.
constexpr std::size_t SYNC_REPLY = 2'300'000;

/// A reply frame of `bytes` in all, its body one field that the game does not declare, which it keeps unread.
std::string replyOf(std::size_t bytes)
{
    const std::string proxy = proto::encode(proto::ProxyResp{proto::ProxyStatus::PROXY_OK});
    const std::string header = proto::encode(proto::ServerHeaderResp{proto::ServerStatus::SERVER_OK});
    const std::size_t frameOverhead = 3 * proto::IOUtil::LENGTH_SIZE + proxy.size() + header.size();
    // Field 1000, of bytes: its key and a length of four bytes.
    std::string body = "\xC2\x3E";
    const std::size_t length = bytes - frameOverhead - body.size() - 4;
    for (std::size_t rest = length, count = 0; count < 4; ++count, rest >>= 7)
        body += static_cast<char>((rest & 0x7F) | (count < 3 ? 0x80 : 0));
    body.append(length, 'x');
    return proto::encodeFrame({proxy, header, body});
}

/// Answers the one request of a connection with `reply`.
void answerWithReply(int link, std::string_view reply)
{
    std::string request;
    char buffer[4096];
    for (ssize_t count = 0; (count = recv(link, buffer, sizeof buffer, 0)) > 0;) {
        request.append(buffer, static_cast<std::size_t>(count));
        if (request.size() >= 4 && request.size() >= proto::IOUtil::bytesToInt(request))
            break;
    }
    sendAll(link, reply);
}

/// Asks for a reply of `bytes` as the game does and waits until it has been decoded.
void takeReply(const std::string& reply)
{
    const LoopbackPeer peer([&reply](int link) { answerWithReply(link, reply); });
    Scope owner;
    SocketClient client;
    bool isTaken = false;
    client.unreadableReplySignal.add(
        owner, [](const std::string& error) { throw std::runtime_error("The reply does not decode: " + error); });
    client.connect(peer.port);
    client.sendMessage(proto::ProxyReq{}, proto::ServerHeaderReq{}, proto::encode(proto::BaseReq{}),
                       {owner, [&](SocketResponse&) { isTaken = true; }}, SocketClient::Reply::Ordinary);
    if (!Platform::current().loop().runUntil([&] { return isTaken; }, 60'000))
        throw std::runtime_error("The reply did not come whole");
}

} // namespace

void gameReply(benchmark::State& state)
{
    Platform platform(Settings{.timeMode = TimeMode::Real});
    Constants::setEnvironment("dev", "127.0.0.1");
    Scope owner;
    platform.loop().uncaughtError.add(
        owner, [&state](const std::exception_ptr& error) { state.SkipWithError(errorText(error).c_str()); });
    const auto measure = [](std::size_t bytes) {
        const std::string reply = replyOf(bytes);
        return threadMs(5, [&] { takeReply(reply); });
    };
    reportWalk(state, [&](int factor) { return measure(SMALLER_GAME_REPLY * static_cast<std::size_t>(factor) - 64); });
    state.counters["syncMs"] = measure(SYNC_REPLY);
}

} // namespace tarrowind
