#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace tarrowind {

/// Listens on loopback for one connection and hands it to `answer` on a thread of its own, which closes it after.
class LoopbackPeer {
public:
    explicit LoopbackPeer(std::function<void(int link)> answer) : _listener(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_listener, 1) != 0) {
            close(_listener);
            throw std::runtime_error("No port to listen on");
        }
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        _thread = std::thread([this, answer = std::move(answer)] {
            const int link = accept(_listener, nullptr, nullptr);
            if (link < 0)
                return;
            answer(link);
            close(link);
        });
    }

    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    /// Also when nobody came: the wait for a connection ends.
    ~LoopbackPeer()
    {
        shutdown(_listener, SHUT_RDWR);
        _thread.join();
        close(_listener);
    }

    int port = 0;

private:
    int _listener;
    std::thread _thread;
};

/// Writes all of `bytes`, or as much as the peer takes before it goes.
inline void sendAll(int link, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = send(link, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0)
            return;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

} // namespace tarrowind
