#pragma once

#include "proto/Envelope.h"
#include "proto/Frame.h"
#include "proto/Operations.h"

#include <vector>

namespace tarrowind {

/// A loopback port that records requests and says only what a test tells it to. It has no thread:
/// `pump()` is the loop's idle check.
class ScriptedServer {
public:
    struct Request {
        proto::ProxyReq proxy;
        proto::ServerHeaderReq header;
        proto::BaseReq body;
    };

    ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ~ScriptedServer();

    int port() const { return _port; }
    void pump();
    void write(std::string_view bytes);
    /// Writes a whole reply that says all went well.
    void reply(const proto::BaseResp& body);
    void hangUp();
    /// While it refuses, the port is kept but nothing listens on it.
    void setRefusing(bool refusing);

    std::vector<Request> requests;
    int connections = 0;

private:
    int _listener = -1;
    int _peer = -1;
    int _port = 0;
    proto::FrameReader _frames;
};

} // namespace tarrowind
