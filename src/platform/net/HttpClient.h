#pragma once

#include "base/Bytes.h"
#include "base/Callback.h"
#include "platform/Loop.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tarrowind {

class Network;

enum class HttpMethod { Get, Post };

/// Takes a streamed body on the HTTP client's own thread, piece by piece and one piece at a time, so that its bytes
/// never cost the game thread. Returns whether it takes more at once: false holds the request, as `HttpCall::hold`
/// does. Once the whole of a successful body has come it is called with no bytes, still on that thread and before the
/// end is told, so that it may finish its work there. It may touch only what is safe from that thread; what it touches
/// must outlive the request or its cancel, which waits for a piece under way. It is let go, on the game thread, before
/// `done` is called or as the request is cancelled, and never called after. What it throws fails the request.
using HttpSink = std::function<bool(ByteView)>;

struct HttpRequest {
    static constexpr std::uint32_t DEFAULT_SPEED_FLOOR = 1024;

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
    /// Bytes a second under which the request fails once it has stayed there for the client's window, however few
    /// bytes keep it from silence: a quarter of the slowest mobile data, so that only a host that crawls meets it.
    /// Judged by curl as the bytes come, on real time; not while the request is held. 0 for none.
    std::uint32_t speedFloor = DEFAULT_SPEED_FLOOR;
    /// The bytes loaded, and their total or 0 when the server does not tell it. On the game thread, as the body comes.
    Callback<std::uint64_t, std::uint64_t> progress;
    /// When set, it takes a successful reply's body, and the response holds none.
    HttpSink data;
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

namespace detail {
/// What a request's handle shares with the client's thread.
struct HttpLink;
} // namespace detail

/// A request under way. It may be ignored: a request is abandoned when its owner goes.
class HttpCall {
public:
    HttpCall() = default;
    HttpCall(Callback<HttpResponse&> done, std::shared_ptr<detail::HttpLink> link)
        : _done(std::move(done)), _link(std::move(link))
    {
    }

    /// Nothing more is heard of the request, and its `data` is let go: a piece that it is taking is waited for.
    void cancel();
    bool isPending() const { return static_cast<bool>(_done); }

    /// While held, no more of the body is read: a reader that cannot keep up holds the host back instead of
    /// the bytes. The time held is not silence.
    void hold(bool isHeld);
    bool isHeld() const;

private:
    Callback<HttpResponse&> _done;
    std::shared_ptr<detail::HttpLink> _link;
};

/// `http.send({.url = address}, *this, [this](const HttpResponse& response) { ... })`
/// The transfers run on a thread of the client's own, made with its first request: the game thread only takes their
/// progress and their ends, and a gathered body by move.
class HttpClient final : private EventSource {
public:
    /// A request that moves less than its `HttpRequest::speedFloor` for `slowWindow` fails.
    HttpClient(Loop& loop, const Network& network, std::chrono::seconds slowWindow);
    ~HttpClient();

    /// Makes the client's thread now rather than with the first request.
    void startThread();

    /// `done` is called once, for success and failure alike, and never inside this call. The response is its own to
    /// take from, so that a body goes on by move.
    template <class T, class F>
    HttpCall send(HttpRequest request, T& owner, F done)
    {
        return start(std::move(request), {owner, std::move(done)});
    }

private:
    struct Request;
    struct Exchange;
    struct Shared;
    class Transfer;

    HttpCall start(HttpRequest request, Callback<HttpResponse&> done);
    /// Takes what the client's thread has to tell of the request. True when there was any news.
    bool deliver(Request& request);
    /// Ends the request: its `data` is let go, the client's thread drops it, and then `done` is called.
    void conclude(Request& request, HttpResponse response);
    bool poll() override;
    bool isBusy() override;
    void wake();
    /// The client's thread.
    void run();

    Loop& _loop;
    const Network& _network;
    // The game thread's own.
    std::vector<std::unique_ptr<Request>> _requests;
    std::unique_ptr<Shared> _shared;
    std::thread _thread;
};

} // namespace tarrowind
