#pragma once

#include "base/Bytes.h"
#include "base/Callback.h"
#include "platform/Loop.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarrowind {

class Network;

enum class HttpMethod { Get, Post };

struct HttpRequest {
    /// http or https only.
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Milliseconds of silence after which the request fails.
    double idleTimeout = 30'000;
    /// Milliseconds after which the request fails however steadily its body comes, on virtual or real time.
    double deadline = 120'000;
    /// The most bytes of body that the request takes; a longer one fails it. Room for a page or a text.
    std::uint64_t sizeLimit = 4 << 20;
    /// The bytes loaded, and their total or 0 when the server does not tell it.
    Callback<std::uint64_t, std::uint64_t> progress;
    /// When set, it takes a successful reply's body piece by piece, and the response holds none.
    /// What it throws fails the request.
    Callback<ByteView> data;
};

struct HttpResponse {
    /// 0 when no reply came.
    int status = 0;
    std::string body;
    /// Why the request failed: no connection, silence, a body that is cut, too long or too slow, or a
    /// status other than 2xx.
    std::string error;

    bool ok() const { return error.empty(); }
};

/// A request under way. It may be ignored: a request is abandoned when its owner goes.
class HttpCall {
public:
    HttpCall() = default;
    HttpCall(Callback<HttpResponse> done, std::shared_ptr<bool> isHeld)
        : _done(std::move(done)), _isHeld(std::move(isHeld))
    {
    }

    /// Nothing more is heard of the request.
    void cancel() { _done.cancel(); }
    bool isPending() const { return static_cast<bool>(_done); }

    /// While held, no more of the body is read: a reader that cannot keep up holds the host back instead of
    /// the bytes. The time held is not silence.
    void hold(bool isHeld)
    {
        if (_isHeld)
            *_isHeld = isHeld;
    }
    bool isHeld() const { return _isHeld && *_isHeld; }

private:
    Callback<HttpResponse> _done;
    std::shared_ptr<bool> _isHeld;
};

/// `http.send({.url = address}, *this, [this](const HttpResponse& response) { ... })`
class HttpClient final : private EventSource {
public:
    HttpClient(Loop& loop, const Network& network);
    ~HttpClient();

    /// `done` is called once, for success and failure alike, and never inside this call.
    template <class T, class F>
    HttpCall send(HttpRequest request, T& owner, F done)
    {
        return start(std::move(request), {owner, std::move(done)});
    }

private:
    class Transfer;

    HttpCall start(HttpRequest request, Callback<HttpResponse> done);
    void collectResults();
    bool poll() override;
    bool isBusy() override;

    Loop& _loop;
    const Network& _network;
    void* _multi;
    std::list<std::unique_ptr<Transfer>> _transfers;
};

} // namespace tarrowind
