/*
 * Carries one TCP connection between two threads. The game's thread posts opening, writing and
 * closing to the Asio context; handlers there do the work and queue what happens as news, which
 * `deliver` passes on to the socket's signals in order. The handlers hold a shared pointer to the
 * connection, so it outlives whatever is still queued. Reading is a cycle of waiting and draining
 * that halts while too much news is untold. `_isClosed` ends the telling at once, and `_isShut`
 * ends the handlers' work once the close has reached their thread.
 */
#include "platform/net/TcpConnection.h"

#include "platform/Loop.h"
#include "platform/net/TcpSocket.h"

#include <asio/connect.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <poll.h>

namespace tarrowind {

TcpConnection::TcpConnection(asio::io_context& context, std::mutex& lock, TcpSocket& socket,
                             std::unique_ptr<StreamCutter> cutter)
    : _socket(&socket), _context(context), _cutter(std::move(cutter)), _resolver(context), _stream(context), _lock(lock)
{
}

void TcpConnection::connect(const std::string& host, int port)
{
    {
        const std::scoped_lock lock(_lock);
        // Starts the clock for `silence`. Before this `_lastTraffic` is the clock's epoch, and the
        // patience with an opening connection could seem long used up.
        noteTraffic();
    }
    asio::post(_context, [self = shared_from_this(), host, port] {
        if (self->_isShut)
            return;
        std::error_code notNumeric;
        const auto address = asio::ip::make_address(host, notNumeric);
        if (!notNumeric)
            return self->connectTo(std::vector{Tcp::endpoint(address, static_cast<std::uint16_t>(port))});

        auto onResolved = [self](std::error_code error, const Tcp::resolver::results_type& found) {
            if (self->_isShut)
                return;
            if (error)
                self->end(error);
            else
                self->connectTo(found);
        };
        self->_resolver.async_resolve(host, std::to_string(port), std::move(onResolved));
    });
}

void TcpConnection::write(ByteView bytes)
{
    {
        const std::scoped_lock lock(_lock);
        noteTraffic();
        _isAwaitingReply = true;
        // Counted at the call rather than in the handler, so that `isSending` already holds while
        // the bytes are on their way to the other thread.
        _unsent += bytes.size();
    }
    // The bytes are copied, because the handler runs after the caller's view may have gone.
    asio::post(_context, [self = shared_from_this(), bytes = Bytes(bytes.begin(), bytes.end())] {
        if (self->_isShut)
            return;
        self->_queued.insert(self->_queued.end(), bytes.begin(), bytes.end());
        self->sendQueued();
    });
}

void TcpConnection::close()
{
    _socket = nullptr;
    // Declared outside the lock's scope, so that the dropped messages are freed after the lock is
    // released.
    std::deque<News> dropped;
    {
        const std::scoped_lock lock(_lock);
        _isClosed = true;
        dropped = std::exchange(_news, {});
        _untold = 0;
    }
    // The stream and the cutter may be in use on the network's thread, so they are closed there.
    asio::post(_context, [self = shared_from_this()] { self->shut(); });
}

void TcpConnection::setPaused(bool paused)
{
    const std::scoped_lock lock(_lock);
    _isPaused = paused;
}

bool TcpConnection::deliver(Loop& loop)
{
    bool hadNews = false;
    bool readsAgain = false;
    // With 64 KiB in each `Received`, four of them reach the 256 KiB of `DELIVERY_SIZE` and end
    // the loop. Pieces add nothing, as their bytes were counted with an `Arrived`; those left over
    // wait for the next call.
    for (std::size_t delivered = 0; delivered < DELIVERY_SIZE;) {
        News news;
        {
            const std::scoped_lock lock(_lock);
            // Asked anew for each item, since the listener of the last one may have paused or
            // closed the socket.
            if (!hasNews() || _isClosed)
                break;
            news = std::move(_news.front());
            _news.pop_front();
            if (const auto* arrived = std::get_if<Arrived>(&news)) {
                delivered += arrived->count;
                _untold -= arrived->count;
            } else if (const auto* received = std::get_if<Received>(&news)) {
                delivered += received->bytes.size();
                _untold -= received->bytes.size();
            }
            if (_isReadingHeld && _untold < UNTOLD_LIMIT) {
                // Cleared under the lock along with the decision, so that one halt leads to one
                // new read.
                _isReadingHeld = false;
                readsAgain = true;
            }
        }
        hadNews = true;
        // A disposed socket has closed us, but a released one has not yet.
        if (_socket && _socket->isAlive())
            loop.turn([&] { tell(news, *_socket); });
    }
    if (readsAgain)
        asio::post(_context, [self = shared_from_this()] {
            if (!self->_isShut)
                self->readMore();
        });
    return hadNews;
}

void TcpConnection::tell(News& news, TcpSocket& socket)
{
    struct Teller {
        TcpSocket& socket;

        void operator()(Connected&) const { socket.connected.dispatch(); }
        void operator()(Received& received) const { socket.received.dispatch(received.bytes); }
        void operator()(Arrived& arrived) const { socket.arrived.dispatch(arrived.count, arrived.pieces); }
        void operator()(CutPiece& piece) const { socket.cut.dispatch(piece); }
        void operator()(Uncuttable& uncuttable) const { socket.uncuttable.dispatch(uncuttable.error); }
        void operator()(Ended& ended) const
        {
            // The text is handed over and the socket closed before either signal, so that a
            // listener finds the socket closed and can connect it again from there.
            socket._unread = std::move(ended.unread);
            socket.close();
            if (ended.isClosedByPeer)
                socket.closed.dispatch();
            else
                socket.failed.dispatch(ended.reason);
        }
    };
    std::visit(Teller{socket}, news);
}

bool TcpConnection::isTakingIn() const
{
    if (_isReading)
        return true;
    // While reading is held, bytes in the system do not count: they are not read until `deliver`
    // has made room.
    if (_descriptor < 0 || _hasEnded || _isReadingHeld || _isClosed)
        return false;
    pollfd watched{.fd = _descriptor, .events = POLLIN, .revents = 0};
    // The zero time-out only asks. A hang-up or an error shows in `revents` too and counts, as the
    // reader has still to report it.
    return ::poll(&watched, 1, 0) > 0 && watched.revents != 0;
}

template <class Endpoints>
void TcpConnection::connectTo(const Endpoints& endpoints)
{
    asio::async_connect(_stream, endpoints, [self = shared_from_this()](std::error_code error, const auto&) {
        if (self->_isShut)
            return;
        if (error)
            self->end(error);
        else
            self->onConnected();
    });
}

void TcpConnection::onConnected()
{
    std::error_code ignored;
    _stream.set_option(Tcp::no_delay(true), ignored);
    // `readOnce` depends on this: reading an empty socket must give `would_block` rather than
    // wait.
    _stream.non_blocking(true, ignored);
    {
        const std::scoped_lock lock(_lock);
        noteTraffic();
        _isConnected = true;
        _descriptor = _stream.native_handle();
        _news.emplace_back(Connected{});
    }
    readMore();
    // Sends what was written during the opening, when `sendQueued` returned without doing
    // anything.
    sendQueued();
}

/// Waits until something can be read and then reads it here, rather than handing Asio memory to read into, so that
/// the cutter's buffer is lent to nobody while it may change.
void TcpConnection::readMore()
{
    _stream.async_wait(Tcp::socket::wait_read, [self = shared_from_this()](std::error_code error) {
        if (self->_isShut)
            return;
        if (error)
            return self->end(error);
        self->readWhatHasCome();
    });
}

void TcpConnection::readWhatHasCome()
{
    {
        // Set before the system is asked, so that the loop, which asks the system first, never misses what this
        // read takes: it finds the bytes waiting, or this flag, or their news.
        const std::scoped_lock lock(_lock);
        if (_isClosed)
            return;
        _isReading = true;
    }
    for (;;) {
        std::deque<News> news;
        std::error_code error;
        // Reads and cuts without the lock, so that the game's thread need not wait for the cutter.
        const std::size_t count = readOnce(news, error);

        std::unique_lock lock(_lock);
        if (_isClosed) {
            _isReading = false;
            return;
        }
        for (News& item : news)
            _news.push_back(std::move(item));
        if (count > 0) {
            noteTraffic();
            _isAwaitingReply = false;
            _untold += count;
        }
        // The data of this read is queued by now, so it comes before `Ended`. The lock must go
        // first, because `end` takes it again and the mutex is not recursive.
        if (error) {
            lock.unlock();
            return end(error);
        }
        // After `Uncuttable` no `Ended` follows: `_hasEnded` makes `end` return early, and no
        // further wait is started.
        if (_isCutOver) {
            _hasEnded = true;
            _isReading = false;
            return;
        }
        // No bytes and no error mean that the system has nothing more for now. The flag falls only
        // after the last news is queued.
        if (count == 0) {
            _isReading = false;
            lock.unlock();
            return readMore();
        }
        // Sixteen full reads of 64 KiB with nothing delivered reach this limit of 1 MiB. No wait
        // is started here; `deliver` starts it once the untold bytes are below the limit.
        if (_untold >= UNTOLD_LIMIT) {
            _isReadingHeld = true;
            _isReading = false;
            return;
        }
    }
}

std::size_t TcpConnection::readOnce(std::deque<News>& news, std::error_code& error)
{
    std::size_t count = 0;
    if (_cutter) {
        const std::span<std::uint8_t> room = _cutter->room(READ_SIZE);
        count = _stream.read_some(asio::buffer(room.data(), room.size()), error);
        _cutter->fill(count);
        if (count > 0) {
            // Queued ahead of its pieces, whose number is filled in after the cutting. A read of
            // 100 bytes that completes two messages and begins a third gives a count of 100,
            // pieces of 2, and then the two pieces.
            news.emplace_back(Arrived{.count = count, .pieces = 0});
            std::size_t pieces = 0;
            try {
                for (auto piece = _cutter->next(); piece; piece = _cutter->next(), ++pieces)
                    news.emplace_back(std::move(*piece));
            } catch (const std::exception& cutError) {
                // The pieces cut before the failure stay in the news and in the count, ahead of
                // the error.
                _isCutOver = true;
                news.emplace_back(Uncuttable{cutError.what()});
            }
            std::get<Arrived>(news.front()).pieces = pieces;
        }
    } else {
        count = _stream.read_some(asio::buffer(_readBuffer), error);
        if (count > 0)
            news.emplace_back(Received{Bytes(_readBuffer.begin(), _readBuffer.begin() + count)});
    }
    if (error == asio::error::would_block || error == asio::error::try_again)
        error.clear();
    return count;
}

void TcpConnection::sendQueued()
{
    // One write runs at a time, or the bytes of two could mix. The handler calls again for what
    // was queued meanwhile.
    if (!_isConnected || !_sending.empty() || _queued.empty())
        return;

    // Asio reads from `_sending` until the handler runs, so new bytes go to `_queued` and leave
    // this memory alone.
    _sending = std::exchange(_queued, {});
    asio::async_write(_stream, asio::buffer(_sending), [self = shared_from_this()](std::error_code error, auto) {
        if (self->_isShut)
            return;
        // The reader reports a broken connection, after the data that came before the break.
        {
            const std::scoped_lock lock(self->_lock);
            // With 10 bytes being sent and 5 queued, success takes off 10 and failure 15, so that
            // `isSending` does not wait for bytes that were given up.
            self->_unsent -= self->_sending.size() + (error ? self->_queued.size() : 0);
        }
        self->_sending.clear();
        if (error)
            self->_queued.clear();
        else
            self->sendQueued();
    });
}

void TcpConnection::shut()
{
    // Set before the cancelling, so that the handlers it wakes return at once instead of reporting
    // an error.
    _isShut = true;
    {
        const std::scoped_lock lock(_lock);
        // Withdrawn before the stream is closed, since the system may give the same number to
        // another file, which `isTakingIn` would then ask about.
        _descriptor = -1;
    }
    _resolver.cancel();
    std::error_code ignored;
    _stream.close(ignored);
    _cutter.reset();
}

void TcpConnection::end(const std::error_code& error)
{
    const std::scoped_lock lock(_lock);
    _isReading = false;
    if (_isClosed || _hasEnded)
        return;
    _hasEnded = true;
    // A reset while still connecting counts as a failure; after that, an end of stream or a reset
    // counts as the peer's closing.
    const bool isClosedByPeer = _isConnected && (error == asio::error::eof || error == asio::error::connection_reset);
    _news.emplace_back(Ended{.isClosedByPeer = isClosedByPeer,
                             .reason = error.message(),
                             .unread = _cutter ? _cutter->quoteUnread() : std::string()});
}

void TcpConnection::noteTraffic()
{
    _lastTraffic = std::chrono::steady_clock::now();
    _isAtRest = false;
}

} // namespace tarrowind
