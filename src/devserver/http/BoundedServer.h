#pragma once

#include <httplib.h>

#include <cstddef>

namespace tarrowind::devserver {

/// An HTTP server that reads at most `MAX_HEAD_BYTES` of a request's line and headers and `bodyBytes` of its body,
/// and then hears no more of it: the library itself bounds each header's length but not their number, and reads
/// what it refuses to the end. Each connection carries one request.
class BoundedServer : public httplib::Server {
public:
    static constexpr std::size_t MAX_HEAD_BYTES = 32 << 10;

    /// Room for the framing of a chunked body beside its bytes.
    explicit BoundedServer(std::size_t bodyBytes) : _bodyBytes(bodyBytes + (64 << 10)) {}

private:
    bool process_and_close_socket(socket_t socket) override;

    std::size_t _bodyBytes;
};

} // namespace tarrowind::devserver
