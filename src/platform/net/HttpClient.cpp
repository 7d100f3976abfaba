#include "platform/net/HttpClient.h"

#include "platform/net/Network.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace tarrowind {

namespace detail {

struct HttpLink {
    std::atomic<bool> isHeld = false;
    /// Whether the client's thread has stopped the transfer for the hold, and waits to be woken when it is let go.
    std::atomic<bool> isPaused = false;
    /// Held while `sink` takes a piece, so that cutting it waits for the piece.
    std::mutex sinkMutex;
    HttpSink sink;
};

} // namespace detail

namespace {

/// Lets the sink go, on the caller's thread, once no piece is under way.
void cut(detail::HttpLink& link)
{
    HttpSink gone;
    {
        const std::scoped_lock lock(link.sinkMutex);
        gone.swap(link.sink);
    }
}

/// How long the client's thread waits for curl's sockets at most; curl wakes it sooner for its own timers, and the
/// game thread whenever it hands it anything.
constexpr int LONGEST_WAIT_MS = 100;
/// The same with no transfer under way.
constexpr int IDLE_WAIT_MS = 1000;

} // namespace

void HttpCall::cancel()
{
    _done.cancel();
    if (_link)
        cut(*_link);
}

void HttpCall::hold(bool isHeld)
{
    if (_link)
        _link->isHeld = isHeld;
}

bool HttpCall::isHeld() const
{
    return _link && _link->isHeld;
}

/// What the game thread and the client's thread share.
struct HttpClient::Shared {
    /// Made on the game thread; then only the client's thread uses it, but for `curl_multi_wakeup`.
    CURLM* multi = nullptr;
    std::mutex mutex;
    /// See `HttpRequest::speedFloor`.
    std::chrono::seconds slowWindow{0};
    // Under `mutex`.
    std::vector<std::shared_ptr<Exchange>> added;
    bool isStopping = false;
};

/// What the game thread and the client's thread share of one request. It holds no game callback, as the client's
/// thread may be the last to let it go.
struct HttpClient::Exchange {
    /// What the client's thread has to tell of it.
    struct News {
        bool hadTraffic = false;
        bool hasProgress = false;
        std::uint64_t loaded = 0;
        std::uint64_t total = 0;
        std::optional<HttpResponse> end;
    };

    /// Takes the request's sink; its progress stays with the game thread.
    explicit Exchange(HttpRequest given) : isStreamed(static_cast<bool>(given.data))
    {
        link->sink = std::move(given.data);
        request = {.url = std::move(given.url),
                   .method = given.method,
                   .headers = std::move(given.headers),
                   .body = std::move(given.body),
                   .sizeLimit = given.sizeLimit,
                   .speedFloor = given.speedFloor};
    }

    // Set before the client's thread is given it, then read by that thread alone.
    const bool isStreamed;
    HttpRequest request;

    // The sink, under its own lock, and the hold.
    const std::shared_ptr<detail::HttpLink> link = std::make_shared<detail::HttpLink>();

    // Under `Shared::mutex`.
    News news;
    /// The reply's status as far as it has come, for a request that the game thread ends.
    int status = 0;
    std::chrono::steady_clock::time_point lastRealTraffic = std::chrono::steady_clock::now();
    /// Nobody hears of it any more: the client's thread drops it.
    bool isAbandoned = false;
};

/// One request, as the game thread keeps it.
struct HttpClient::Request {
    Request(const Loop& loop, HttpRequest given, Callback<HttpResponse&> whenDone)
        : done(std::move(whenDone)), progress(std::move(given.progress)), idleTimeout(given.idleTimeout),
          deadline(given.deadline), start(loop.now()), lastTraffic(start),
          exchange(std::make_shared<Exchange>(std::move(given)))
    {
    }

    double elapsed(const Loop& loop) const
    {
        const std::chrono::duration<double, std::milli> realTime = std::chrono::steady_clock::now() - realStart;
        return std::max(loop.now() - start, realTime.count());
    }

    Callback<HttpResponse&> done;
    Callback<std::uint64_t, std::uint64_t> progress;
    const double idleTimeout;
    const double deadline;
    const double start;
    const std::chrono::steady_clock::time_point realStart = std::chrono::steady_clock::now();
    double lastTraffic;
    const std::shared_ptr<Exchange> exchange;
};

/// One request on the client's thread. Curl's callbacks note what has come under the shared lock; a streamed body
/// goes to its sink, a gathered one is kept here until the end.
class HttpClient::Transfer {
public:
    Transfer(Shared& shared, std::shared_ptr<Exchange> exchange)
        : _shared(shared), _exchange(std::move(exchange)), _request(_exchange->request)
    {
        if (!_easy || !addHeaders())
            return;
        configure();
        _isStarted = curl_multi_add_handle(_shared.multi, _easy) == CURLM_OK;
    }

    Transfer(const Transfer&) = delete;

    ~Transfer()
    {
        if (_isStarted)
            curl_multi_remove_handle(_shared.multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    bool isStarted() const { return _isStarted; }
    bool isFor(const CURL* easy) const { return easy == _easy; }
    /// Under `Shared::mutex`.
    bool isAbandoned() const { return _exchange->isAbandoned; }

    void resumeIfLetGo()
    {
        detail::HttpLink& link = *_exchange->link;
        if (!_isPaused || link.isHeld)
            return;
        // Curl may hand the held bytes over at once, and hold them again.
        _isPaused = false;
        link.isPaused = false;
        curl_easy_pause(_easy, CURLPAUSE_CONT);
    }

    void end(CURLcode result)
    {
        // The sink's last call, which tells it that the body is whole.
        if (result == CURLE_OK && _exchange->isStreamed && isSuccess() && !_isTooLarge)
            pour({});
        HttpResponse response{.status = status()};
        if (!_sinkError.empty())
            response.error = std::move(_sinkError);
        else if (_isTooLarge || result == CURLE_FILESIZE_EXCEEDED)
            response.error = "The reply is larger than " + std::to_string(_request.sizeLimit) + " bytes";
        else if (result != CURLE_OK)
            response.error = _errorText[0] ? _errorText : curl_easy_strerror(result);
        else if (!isSuccess())
            response.error = "HTTP status " + std::to_string(response.status);
        response.body = std::move(_body);
        endWith(std::move(response));
    }

    void endWith(HttpResponse response)
    {
        const std::scoped_lock lock(_shared.mutex);
        _exchange->news.end = std::move(response);
        _exchange->lastRealTraffic = std::chrono::steady_clock::now();
    }

private:
    static constexpr long MAX_REDIRECTS = 5;
    /// Curl hands the body over in pieces of at most this size.
    static constexpr long BUFFER_SIZE = 32 << 10;

    static std::size_t onBody(char* bytes, std::size_t, std::size_t count, void* data) noexcept
    {
        auto& transfer = *static_cast<Transfer*>(data);
        detail::HttpLink& link = *transfer._exchange->link;
        if (link.isHeld) {
            // Curl hands the same bytes again when the transfer goes on.
            transfer._isPaused = true;
            link.isPaused = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        transfer._received += count;
        // Anything but the count given stops the transfer.
        if (transfer._received > transfer._request.sizeLimit) {
            transfer._isTooLarge = true;
            return 0;
        }
        const bool isSuccess = transfer.isSuccess();
        try {
            if (!transfer._exchange->isStreamed || !isSuccess)
                transfer._body.append(bytes, count);
            // Only the end is told to the sink with no bytes.
            else if (count > 0 && !transfer.pour({reinterpret_cast<const std::uint8_t*>(bytes), count}))
                return 0;
        } catch (...) {
            return 0;
        }
        transfer.noteTraffic(isSuccess);
        return count;
    }

    static std::size_t onHeader(char*, std::size_t, std::size_t count, void* transfer) noexcept
    {
        static_cast<Transfer*>(transfer)->noteTraffic(false);
        return count;
    }

    /// Hands a piece to the sink. False stops the transfer: the sink failed, or it was let go.
    bool pour(ByteView bytes)
    {
        detail::HttpLink& link = *_exchange->link;
        const std::scoped_lock lock(link.sinkMutex);
        if (!link.sink)
            return false;
        try {
            if (!link.sink(bytes) && !bytes.empty())
                link.isHeld = true;
            return true;
        } catch (...) {
            _sinkError = errorText(std::current_exception());
            return false;
        }
    }

    void noteTraffic(bool isProgress)
    {
        curl_off_t total = 0;
        if (isProgress)
            curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        const int code = status();
        const std::scoped_lock lock(_shared.mutex);
        Exchange::News& news = _exchange->news;
        news.hadTraffic = true;
        _exchange->status = code;
        _exchange->lastRealTraffic = std::chrono::steady_clock::now();
        if (isProgress) {
            news.hasProgress = true;
            news.loaded = _received;
            news.total = static_cast<std::uint64_t>(std::max<curl_off_t>(total, 0));
        }
    }

    bool addHeaders()
    {
        // Waiting for leave to send the body would only cost a round trip.
        _headers = curl_slist_append(_headers, "Expect:");
        for (const auto& [name, value] : _request.headers) {
            const std::string line = name + ": " + value;
            if (line.find_first_of("\r\n") != std::string::npos)
                return false;
            _headers = curl_slist_append(_headers, line.c_str());
        }
        return true;
    }

    void configure()
    {
        curl_easy_setopt(_easy, CURLOPT_URL, _request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_BUFFERSIZE, BUFFER_SIZE);
        // Refuses at once a body whose announced size is over the limit.
        curl_easy_setopt(_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_request.sizeLimit));
        // Curl judges the speed over its last few seconds, and not while the transfer is paused for a hold.
        if (_request.speedFloor > 0 && _shared.slowWindow.count() > 0) {
            curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(_request.speedFloor));
            curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(_shared.slowWindow.count()));
        }
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _errorText);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &onBody);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, &onHeader);
        curl_easy_setopt(_easy, CURLOPT_HEADERDATA, this);
        if (_request.method == HttpMethod::Post) {
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _request.body.data());
        }

        // The user's proxy cannot reach the development server, which in turn should not be left
        // holding idle connections when it stops.
        if (_request.url.starts_with("http://127.0.0.1:") || _request.url.starts_with("http://localhost:")) {
            curl_easy_setopt(_easy, CURLOPT_PROXY, "");
            curl_easy_setopt(_easy, CURLOPT_FORBID_REUSE, 1L);
        }
    }

    int status() const
    {
        long code = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &code);
        return static_cast<int>(code);
    }

    bool isSuccess() const { return status() / 100 == 2; }

    Shared& _shared;
    const std::shared_ptr<Exchange> _exchange;
    const HttpRequest& _request;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    char _errorText[CURL_ERROR_SIZE] = {};
    bool _isStarted = false;
    bool _isPaused = false;
    std::string _body;
    std::uint64_t _received = 0;
    bool _isTooLarge = false;
    std::string _sinkError;
};

HttpClient::HttpClient(Loop& loop, const Network& network, std::chrono::seconds slowWindow)
    : _loop(loop), _network(network), _shared(std::make_unique<Shared>())
{
    _shared->slowWindow = slowWindow;
    static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    _shared->multi = setUp == CURLE_OK ? curl_multi_init() : nullptr;
    if (!_shared->multi)
        throw std::runtime_error("Cannot start the HTTP client");
    _loop.addSource(*this);
}

HttpClient::~HttpClient()
{
    _loop.removeSource(*this);
    for (const auto& request : _requests)
        cut(*request->exchange->link);
    if (_thread.joinable()) {
        {
            const std::scoped_lock lock(_shared->mutex);
            _shared->isStopping = true;
        }
        wake();
        _thread.join();
    }
    curl_multi_cleanup(_shared->multi);
}

HttpCall HttpClient::start(HttpRequest request, Callback<HttpResponse&> done)
{
    auto& made = *_requests.emplace_back(std::make_unique<Request>(_loop, std::move(request), done));
    {
        const std::scoped_lock lock(_shared->mutex);
        _shared->added.push_back(made.exchange);
    }
    if (_thread.joinable())
        wake();
    else
        startThread();
    return {std::move(done), made.exchange->link};
}

void HttpClient::startThread()
{
    // Made at the latest with the first request, so that a process that asks for nothing has no such thread.
    if (!_thread.joinable())
        _thread = std::thread([this] { run(); });
}

bool HttpClient::poll()
{
    bool isAnyAbandoned = false;
    std::erase_if(_requests, [&](const auto& request) {
        if (request->done)
            return false;
        cut(*request->exchange->link);
        const std::scoped_lock lock(_shared->mutex);
        isAnyAbandoned |= !std::exchange(request->exchange->isAbandoned, true);
        return true;
    });
    if (isAnyAbandoned)
        wake();

    // Requests that the callbacks start wait for the next poll.
    bool hadNews = false;
    for (std::size_t index = 0, count = _requests.size(); index < count; ++index)
        hadNews |= deliver(*_requests[index]);
    return hadNews;
}

bool HttpClient::deliver(Request& request)
{
    if (!request.done)
        return false;
    Exchange& exchange = *request.exchange;
    const bool isHeld = exchange.link->isHeld;
    Exchange::News news;
    int status = 0;
    {
        const std::scoped_lock lock(_shared->mutex);
        news = std::exchange(exchange.news, {});
        status = exchange.status;
        if (isHeld)
            exchange.lastRealTraffic = std::chrono::steady_clock::now();
    }
    // The time held is not silence.
    if (isHeld || news.hadTraffic)
        request.lastTraffic = _loop.now();
    // Let go of its hold: the client's thread goes on with it.
    if (!isHeld && exchange.link->isPaused)
        wake();

    if (news.hasProgress)
        _loop.turn([&] { request.progress(news.loaded, news.total); });
    if (!news.end && request.done) {
        if (_loop.now() - request.lastTraffic >= request.idleTimeout)
            news.end = HttpResponse{.status = status, .error = "The request timed out"};
        else if (request.elapsed(_loop) >= request.deadline)
            news.end = HttpResponse{.status = status, .error = "The request took too long"};
        if (news.end)
            wake();
    }
    if (news.end)
        conclude(request, std::move(*news.end));
    return news.hasProgress || news.end;
}

void HttpClient::conclude(Request& request, HttpResponse response)
{
    cut(*request.exchange->link);
    {
        const std::scoped_lock lock(_shared->mutex);
        request.exchange->isAbandoned = true;
    }
    _loop.turn([&] { request.done(response); });
    request.done.cancel();
}

bool HttpClient::isBusy()
{
    const auto now = std::chrono::steady_clock::now();
    const std::scoped_lock lock(_shared->mutex);
    return std::ranges::any_of(_requests, [&](const auto& request) {
        const Exchange& exchange = *request->exchange;
        const bool isAwaited = exchange.news.end || !exchange.link->isHeld;
        return request->done && isAwaited && now - exchange.lastRealTraffic < _network.patience();
    });
}

void HttpClient::wake()
{
    curl_multi_wakeup(_shared->multi);
}

void HttpClient::run()
{
    CURLM* const multi = _shared->multi;
    std::list<std::unique_ptr<Transfer>> transfers;
    for (;;) {
        std::vector<std::shared_ptr<Exchange>> added;
        std::vector<std::unique_ptr<Transfer>> abandoned;
        {
            const std::scoped_lock lock(_shared->mutex);
            if (_shared->isStopping)
                break;
            added = std::exchange(_shared->added, {});
            std::erase_if(added, [](const auto& exchange) { return exchange->isAbandoned; });
            for (auto transfer = transfers.begin(); transfer != transfers.end();) {
                if ((*transfer)->isAbandoned()) {
                    abandoned.push_back(std::move(*transfer));
                    transfer = transfers.erase(transfer);
                } else {
                    ++transfer;
                }
            }
        }
        abandoned.clear();
        for (auto& exchange : added) {
            auto transfer = std::make_unique<Transfer>(*_shared, std::move(exchange));
            if (transfer->isStarted())
                transfers.push_back(std::move(transfer));
            else
                transfer->endWith({.error = "The request cannot be made"});
        }
        for (const auto& transfer : transfers)
            transfer->resumeIfLetGo();

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            // The message goes with its handle.
            const CURL* easy = message->easy_handle;
            const CURLcode result = message->data.result;
            const auto transfer = std::ranges::find_if(transfers, [&](const auto& each) { return each->isFor(easy); });
            if (transfer != transfers.end()) {
                (*transfer)->end(result);
                transfers.erase(transfer);
            }
        }
        curl_multi_poll(multi, nullptr, 0, transfers.empty() ? IDLE_WAIT_MS : LONGEST_WAIT_MS, nullptr);
    }
}

} // namespace tarrowind
