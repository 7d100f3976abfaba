#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace tarrowind::devserver {

/// An HTTP server that reads at most `MAX_HEAD_BYTES` of a request's line and headers and `bodyBytes` of its body,
/// and then hears no more of it: the library itself bounds each header's length but not their number, and reads
/// what it refuses to the end. A request must also arrive whole within `requestTime` of its worker's first wait for
/// it: the library's read timeout is for each read, so a client that sends a byte now and then would hold a worker for
/// ever. An answer waits for room for as long as its reader is there, with no time limit: the library's send timeout
/// would cut a film whose player holds it while it plays what it has read ahead. Each connection carries one request.
/// Connections wait for a worker in a queue of bounded length.
class BoundedServer : public httplib::Server {
public:
    static constexpr std::size_t MAX_HEAD_BYTES = 32 << 10;
    /// A game's request leaves in one piece; a megabyte's post takes milliseconds on loopback.
    static constexpr std::chrono::milliseconds MAX_REQUEST_TIME{10'000};

    /// Room for the framing of a chunked body beside its bytes.
    explicit BoundedServer(std::size_t bodyBytes, std::chrono::milliseconds requestTime = MAX_REQUEST_TIME)
        : _bodyBytes(bodyBytes + (64 << 10)), _requestTime(requestTime)
    {
    }

    /// Serves on `count` workers. While all are busy, at most `mostWaiting` connections wait for one; one past them is
    /// answered 503 and closed at once, so that a flood of connections takes neither memory nor descriptors without
    /// end.
    void setWorkers(std::size_t count, std::size_t mostWaiting);

private:
    bool process_and_close_socket(socket_t socket) override;

    std::size_t _bodyBytes;
    std::chrono::milliseconds _requestTime;
};

} // namespace tarrowind::devserver
