#include "devserver/http/BoundedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string_view>

namespace tarrowind::devserver {

namespace {

/// Set on the accepting thread while it hands a connection over to be refused rather than served.
thread_local bool isRefusing = false; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

/// The library's pool of workers, with a bound on the connections that wait for one. Only the accepting thread adds.
class WorkerQueue final : public httplib::TaskQueue {
public:
    WorkerQueue(std::size_t count, std::size_t mostWaiting) : _pool(count), _mostWaiting(mostWaiting) {}

    void enqueue(std::function<void()> job) override
    {
        if (_waiting >= _mostWaiting) {
            isRefusing = true;
            job();
            isRefusing = false;
            return;
        }
        ++_waiting;
        _pool.enqueue([this, job = std::move(job)] {
            --_waiting;
            job();
        });
    }

    void shutdown() override { _pool.shutdown(); }

private:
    httplib::ThreadPool _pool;
    std::size_t _mostWaiting;
    std::atomic<std::size_t> _waiting = 0;
};

bool waitFor(socket_t socket, short events, int milliseconds)
{
    pollfd watched{.fd = socket, .events = events, .revents = 0};
    int ready = 0;
    do {
        ready = poll(&watched, 1, milliseconds);
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && (watched.revents & (events | POLLHUP)) != 0;
}

void addressOf(const sockaddr_storage& address, std::string& ip, int& port)
{
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &inet.sin_addr, text.data(), text.size());
        port = ntohs(inet.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& inet6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &inet6.sin6_addr, text.data(), text.size());
        port = ntohs(inet6.sin6_port);
    }
    ip = text.data();
}

/// The socket as the library reads and writes it, counting what the request gives.
class CountedStream final : public httplib::Stream {
public:
    struct Timeouts {
        time_t readSeconds, readMicroseconds;
        /// When the whole request must have come.
        std::chrono::steady_clock::time_point deadline;
    };

    /// `listener` is the server's, invalid once it stops.
    CountedStream(socket_t socket, Timeouts timeouts, std::size_t headBytes, std::size_t bodyBytes,
                  const std::atomic<socket_t>& listener)
        : _socket(socket), _timeouts(timeouts), _headLeft(headBytes), _bodyLeft(bodyBytes), _listener(&listener)
    {
    }

    bool is_readable() const override
    {
        using namespace std::chrono;
        const auto left = ceil<milliseconds>(_timeouts.deadline - steady_clock::now()).count();
        const auto timeout = _timeouts.readSeconds * 1000 + _timeouts.readMicroseconds / 1000;
        return left > 0 && waitFor(_socket, POLLIN, static_cast<int>(std::min<std::int64_t>(left, timeout)));
    }

    /// Waits for room for as long as the reader is there, however long it takes nothing: the game holds a film's
    /// download while it plays what it has read ahead, which takes minutes at a film's rate. A reader that goes ends
    /// the wait at once, and the server's stop within a slice of it.
    bool is_writable() const override
    {
        constexpr int SLICE_MILLISECONDS = 100;
        while (*_listener != INVALID_SOCKET) {
            pollfd watched{.fd = _socket, .events = POLLOUT, .revents = 0};
            const int ready = poll(&watched, 1, SLICE_MILLISECONDS);
            if (ready > 0)
                return watched.revents == POLLOUT;
            if (ready < 0 && errno != EINTR)
                return false;
        }
        return false;
    }

    ssize_t read(char* destination, size_t size) override
    {
        if (_taken == _buffered && !fill())
            return -1;
        // The library reads the head a byte at a time, and a body in pieces.
        std::size_t length = std::min(size, _buffered - _taken);
        if (!_hasHead)
            length = std::min({length, _headEnd - _taken, _headLeft});
        else
            length = std::min(length, _bodyLeft);
        if (length == 0)
            return -1;
        std::copy_n(_buffer.data() + _taken, length, destination);
        _taken += length;
        if (_hasHead) {
            _bodyLeft -= length;
        } else {
            _headLeft -= length;
            _hasHead = _taken == _headEnd;
        }
        return static_cast<ssize_t>(length);
    }

    ssize_t write(const char* source, size_t size) override
    {
        if (!is_writable())
            return -1;
        // What fits, and no more: a send that waited in the system would not hear of the server's stop. Nothing sent
        // is no failure; the library asks again.
        const ssize_t sent = send(_socket, source, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        return sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? 0 : sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getpeername(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            addressOf(address, ip, port);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            addressOf(address, ip, port);
    }

    socket_t socket() const override { return _socket; }

private:
    static constexpr std::string_view HEAD_END = "\r\n\r\n";

    bool fill()
    {
        if (!is_readable())
            return false;
        const ssize_t received = recv(_socket, _buffer.data(), _buffer.size(), 0);
        if (received <= 0)
            return false;
        _taken = 0;
        _buffered = static_cast<std::size_t>(received);
        // Past the end of what is buffered while the head goes on beyond it.
        _headEnd = _buffered + 1;
        for (std::size_t at = 0; !_hasHead && at < _buffered; ++at) {
            const char byte = _buffer[at];
            _headEndMatched = byte == HEAD_END[_headEndMatched] ? _headEndMatched + 1 : byte == HEAD_END[0] ? 1 : 0;
            if (_headEndMatched == HEAD_END.size()) {
                _headEnd = at + 1;
                break;
            }
        }
        return true;
    }

    socket_t _socket;
    Timeouts _timeouts;
    std::size_t _headLeft;
    std::size_t _bodyLeft;
    std::size_t _headEndMatched = 0;
    /// Where the head ends in the buffer.
    std::size_t _headEnd = 0;
    bool _hasHead = false;
    std::array<char, 4096> _buffer{};
    std::size_t _taken = 0;
    std::size_t _buffered = 0;
    const std::atomic<socket_t>* _listener;
};

} // namespace

void BoundedServer::setWorkers(std::size_t count, std::size_t mostWaiting)
{
    new_task_queue = [count, mostWaiting] { return new WorkerQueue(count, mostWaiting); };
}

bool BoundedServer::process_and_close_socket(socket_t socket)
{
    bool served = false;
    if (isRefusing) {
        // A fresh connection has room for this much, so the send never waits.
        constexpr std::string_view BUSY =
            "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        send(socket, BUSY.data(), BUSY.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    } else {
        CountedStream stream(socket,
                             {read_timeout_sec_, read_timeout_usec_, std::chrono::steady_clock::now() + _requestTime},
                             MAX_HEAD_BYTES, _bodyBytes, svr_sock_);
        bool closed = false;
        served = process_request(stream, true, closed, nullptr);
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
}

} // namespace tarrowind::devserver
