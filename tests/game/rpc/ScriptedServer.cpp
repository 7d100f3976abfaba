/*
 * Plays the far end of a TCP connection on loopback, driven step by step from the test's own
 * thread. `pump()` accepts clients, gathers their bytes into frames and decodes each into
 * `requests`; `reply()` and `write()` answer on the latest connection. Nothing is accepted or read
 * between calls to `pump()`, so a test must pump before it looks at `requests` or answers.
 */
#include "game/rpc/ScriptedServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tarrowind {

ScriptedServer::ScriptedServer()
{
    setRefusing(false);
}

ScriptedServer::~ScriptedServer()
{
    hangUp();
    close(_listener);
}

// The first call binds port 0, so the system picks a free port; later calls bind that same number
// again, and clients can keep using it.
void ScriptedServer::setRefusing(bool refusing)
{
    hangUp();
    close(_listener);
    _listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    const int on = 1;
    // Lets the port be bound again while old connections on it are still winding down.
    setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(_listener, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(_port)), {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
    _port = ntohs(address.sin_port);
    if (!refusing)
        listen(_listener, SOMAXCONN);
}

void ScriptedServer::pump()
{
    // A newer connection replaces the older one, and `hangUp()` also drops its half-read frame so
    // that the two streams never mix.
    for (int peer = 0; (peer = accept(_listener, nullptr, nullptr)) >= 0; ++connections) {
        hangUp();
        _peer = peer;
    }

    char bytes[4096];
    for (ssize_t count = 0; (count = recv(_peer, bytes, sizeof bytes, MSG_DONTWAIT)) > 0;)
        _frames.append({bytes, static_cast<std::size_t>(count)});
    while (const auto frame = _frames.next()) {
        requests.push_back({proto::decode<proto::ProxyReq>(frame->proxy),
                            proto::decode<proto::ServerHeaderReq>(frame->header.value()),
                            proto::decode<proto::BaseReq>(frame->body)});
    }
}

void ScriptedServer::write(std::string_view bytes)
{
    // With `MSG_NOSIGNAL` a vanished client fails the assertion instead of killing the test
    // process with SIGPIPE.
    ASSERT_EQ(send(_peer, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

void ScriptedServer::reply(const proto::BaseResp& body)
{
    write(proto::encodeFrame({proto::encode(proto::ProxyResp{proto::ProxyStatus::PROXY_OK}),
                              proto::encode(proto::ServerHeaderResp{proto::ServerStatus::SERVER_OK}),
                              proto::encode(body)}));
}

void ScriptedServer::hangUp()
{
    // Leaving -1 behind makes a repeated call harmless.
    close(std::exchange(_peer, -1));
    _frames = proto::FrameReader();
}

} // namespace tarrowind
