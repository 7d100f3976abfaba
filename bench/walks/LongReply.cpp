#include "Walks.h"
#include "devserver/DevServer.h"
#include "proto/Codec.h"
#include "proto/Envelope.h"
#include "proto/Frame.h"
#include "proto/Operations.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace tarrowind {
namespace {

/// A sixteenth of the bound on a reply that the game takes, so that the larger is at it.
constexpr std::size_t SMALLER_REPLY = (16 << 20) / GROWTH;
/// The peer reads so much at a time, a millisecond apart: 8 MB a second, a fast link's pace, which still leaves the
/// server a piece of a long reply to write at each of its turns.
constexpr std::size_t PEER_READ = 8 << 10;

/// Asks for a reply of `bytes` and reads it to the end, which the server's close marks.
void readLongReply(int port, std::size_t bytes, devserver::GameServer& server)
{
    server.addFault({.close = true, .unasked = bytes});
    const int link = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("The server cannot be reached");
    const std::string request =
        proto::encodeFrame({.proxy = proto::encode(proto::ProxyReq{}),
                            .header = proto::encode(proto::ServerHeaderReq{}),
                            .body = proto::encode(proto::BaseReq{.type = proto::ReqRepType::CurrentFlashSale})});
    send(link, request.data(), request.size(), MSG_NOSIGNAL);
    std::size_t received = 0;
    char buffer[PEER_READ];
    for (ssize_t count = 0; (count = recv(link, buffer, sizeof buffer, 0)) > 0;) {
        received += static_cast<std::size_t>(count);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    close(link);
    if (received < bytes)
        throw std::runtime_error("The reply ended after " + std::to_string(received) + " bytes");
}

} // namespace

void longReply(benchmark::State& state)
{
    devserver::DevServer server;
    reportWalk(state, [&](int factor) {
        return processMs(5, [&] { readLongReply(server.port(), SMALLER_REPLY * factor, server.game()); });
    });
}

} // namespace tarrowind
