#include "platform/net/HttpClient.h"

#include "platform/net/Network.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace tarrowind {

/// One request. Curl's callbacks only note what has come; `deliver` runs the game's code.
class HttpClient::Transfer {
public:
    Transfer(CURLM* multi, Loop& loop, HttpRequest request, Callback<HttpResponse> done)
        : _multi(multi), _loop(loop), _request(std::move(request)), _done(std::move(done)),
          _isStreamed(static_cast<bool>(_request.data))
    {
        noteTraffic();
        if (!_easy || !addHeaders()) {
            fail("The request cannot be made");
            return;
        }
        configure();
        curl_multi_add_handle(_multi, _easy);
    }

    Transfer(const Transfer&) = delete;

    ~Transfer()
    {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    bool isFor(const CURL* easy) const { return easy == _easy; }
    bool isWanted() const { return static_cast<bool>(_done); }
    const std::shared_ptr<bool>& holding() const { return _isHeld; }
    /// Whether news may come: a held body brings none.
    bool isAwaited() const { return isWanted() && !(*_isHeld && !_isFinished); }
    std::chrono::steady_clock::duration realSilence() const
    {
        return std::chrono::steady_clock::now() - _lastRealTraffic;
    }

    void finish(CURLcode result)
    {
        if (_isTooLarge || result == CURLE_FILESIZE_EXCEEDED)
            fail(tooLarge());
        else if (result != CURLE_OK)
            fail(_errorText[0] ? _errorText : curl_easy_strerror(result));
        else if (!isSuccess())
            fail("HTTP status " + std::to_string(status()));
        _isFinished = true;
    }

    /// True when there was any news.
    bool deliver()
    {
        if (*_isHeld)
            noteTraffic();
        else if (std::exchange(_isPaused, false))
            curl_easy_pause(_easy, CURLPAUSE_CONT);
        const bool hasData = !_arrived.empty();
        if (hasData && isWanted())
            _loop.turn([this] { deliverData(); });
        if (!_isFinished && _loop.now() - _lastTraffic >= _request.idleTimeout)
            fail("The request timed out");
        if (!_isFinished && elapsed() >= _request.deadline)
            fail("The request took too long");
        if (_isFinished) {
            _response.status = status();
            _loop.turn([this] { _done(_response); });
            _done.cancel();
        }
        return hasData || _isFinished;
    }

private:
    static constexpr long MAX_REDIRECTS = 5;
    /// One poll reads up to a hundred of these. With larger ones, a fast download holds up frames and its progress.
    static constexpr long BUFFER_SIZE = 32 << 10;

    static std::size_t onBody(char* bytes, std::size_t, std::size_t count, void* data)
    {
        auto& transfer = *static_cast<Transfer*>(data);
        if (*transfer._isHeld) {
            // Curl hands the same bytes again when the transfer goes on.
            transfer._isPaused = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        transfer._received += count;
        if (transfer._received > transfer._request.sizeLimit) {
            // Anything but the count given stops the transfer.
            transfer._isTooLarge = true;
            return 0;
        }
        transfer._arrived.append(bytes, count);
        return onHeader(bytes, 1, count, data);
    }

    static std::size_t onHeader(char*, std::size_t, std::size_t count, void* transfer)
    {
        static_cast<Transfer*>(transfer)->noteTraffic();
        return count;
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

    void deliverData()
    {
        const std::string bytes = std::exchange(_arrived, {});
        _loaded += bytes.size();
        if (!_isStreamed || !isSuccess()) {
            _response.body += bytes;
        } else {
            try {
                _request.data(asBytes(bytes));
            } catch (...) {
                return fail(errorText(std::current_exception()));
            }
        }

        curl_off_t total = 0;
        curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        if (isSuccess() && isWanted())
            _request.progress(_loaded, static_cast<std::uint64_t>(std::max<curl_off_t>(total, 0)));
    }

    int status() const
    {
        long code = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &code);
        return static_cast<int>(code);
    }

    bool isSuccess() const { return status() / 100 == 2; }

    void fail(std::string reason)
    {
        _response.error = std::move(reason);
        _isFinished = true;
    }

    std::string tooLarge() const { return "The reply is larger than " + std::to_string(_request.sizeLimit) + " bytes"; }

    double elapsed() const
    {
        const std::chrono::duration<double, std::milli> realTime = std::chrono::steady_clock::now() - _realStart;
        return std::max(_loop.now() - _start, realTime.count());
    }

    void noteTraffic()
    {
        _lastTraffic = _loop.now();
        _lastRealTraffic = std::chrono::steady_clock::now();
    }

    CURLM* _multi;
    Loop& _loop;
    HttpRequest _request;
    Callback<HttpResponse> _done;
    bool _isStreamed;
    std::shared_ptr<bool> _isHeld = std::make_shared<bool>(false);
    bool _isPaused = false;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    char _errorText[CURL_ERROR_SIZE] = {};
    HttpResponse _response;
    std::string _arrived;
    std::uint64_t _loaded = 0;
    std::uint64_t _received = 0;
    bool _isTooLarge = false;
    const double _start = _loop.now();
    const std::chrono::steady_clock::time_point _realStart = std::chrono::steady_clock::now();
    double _lastTraffic = 0;
    std::chrono::steady_clock::time_point _lastRealTraffic;
    bool _isFinished = false;
};

HttpClient::HttpClient(Loop& loop, const Network& network) : _loop(loop), _network(network)
{
    static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = setUp == CURLE_OK ? curl_multi_init() : nullptr;
    if (!_multi)
        throw std::runtime_error("Cannot start the HTTP client");
    _loop.addSource(*this);
}

HttpClient::~HttpClient()
{
    _loop.removeSource(*this);
    _transfers.clear();
    curl_multi_cleanup(_multi);
}

HttpCall HttpClient::start(HttpRequest request, Callback<HttpResponse> done)
{
    _transfers.push_back(std::make_unique<Transfer>(_multi, _loop, std::move(request), done));
    return {std::move(done), _transfers.back()->holding()};
}

void HttpClient::collectResults()
{
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        for (const auto& transfer : _transfers) {
            if (message->msg == CURLMSG_DONE && transfer->isFor(message->easy_handle))
                transfer->finish(message->data.result);
        }
    }
}

bool HttpClient::poll()
{
    _transfers.remove_if([](const auto& transfer) { return !transfer->isWanted(); });
    if (_transfers.empty())
        return false;

    collectResults();

    // Requests that the callbacks start wait for the next poll.
    bool deliveredAny = false;
    auto transfer = _transfers.begin();
    for (std::size_t left = _transfers.size(); left > 0; --left, ++transfer)
        deliveredAny |= (*transfer)->deliver();
    return deliveredAny;
}

bool HttpClient::isBusy()
{
    return std::ranges::any_of(_transfers, [this](const auto& transfer) {
        return transfer->isAwaited() && transfer->realSilence() < _network.patience();
    });
}

} // namespace tarrowind
