#include "platform/net/TcpConnection.h"

#include "platform/Loop.h"
#include "platform/net/TcpSocket.h"

#include <asio/connect.hpp>
#include <asio/write.hpp>

namespace tarrowind {

TcpConnection::TcpConnection(asio::io_context& context, TcpSocket& socket, SocketInbox* inbox)
    : _socket(&socket), _inbox(inbox), _resolver(context), _stream(context)
{
}

template <class Endpoints>
void TcpConnection::connectTo(const Endpoints& endpoints)
{
    asio::async_connect(_stream, endpoints, [self = shared_from_this()](std::error_code error, const auto&) {
        if (error)
            self->end(error);
        else if (self->isOpen())
            self->onConnected();
    });
}

void TcpConnection::connect(const std::string& host, int port)
{
    noteTraffic();
    std::error_code notNumeric;
    const auto address = asio::ip::make_address(host, notNumeric);
    if (!notNumeric)
        return connectTo(std::vector{Tcp::endpoint(address, static_cast<std::uint16_t>(port))});

    auto onResolved = [self = shared_from_this()](std::error_code error, const Tcp::resolver::results_type& found) {
        if (error)
            self->end(error);
        else if (self->isOpen())
            self->connectTo(found);
    };
    _resolver.async_resolve(host, std::to_string(port), std::move(onResolved));
}

void TcpConnection::write(ByteView bytes)
{
    noteTraffic();
    _isAwaitingReply = true;
    _queued.insert(_queued.end(), bytes.begin(), bytes.end());
    sendQueued();
}

void TcpConnection::close()
{
    _socket = nullptr;
    _inbox = nullptr;
    _resolver.cancel();
    std::error_code ignored;
    _stream.close(ignored);
}

bool TcpConnection::deliver(Loop& loop)
{
    bool hadNews = false;
    for (std::size_t delivered = 0; hasNews() && delivered < DELIVERY_SIZE;) {
        hadNews = true;
        const News news = std::move(_news.front());
        _news.pop_front();
        delivered += news.size;
        _undelivered -= news.size;
        // A disposed socket has closed us, but a released one has not yet.
        if (_socket && _socket->isAlive())
            loop.turn([&] { news.tell(*_socket); });
    }
    if (_isReadingPaused && _undelivered < UNDELIVERED_LIMIT && isOpen()) {
        _isReadingPaused = false;
        readMore();
    }
    return hadNews;
}

void TcpConnection::onConnected()
{
    noteTraffic();
    _isConnected = true;
    std::error_code ignored;
    _stream.set_option(Tcp::no_delay(true), ignored);
    _stream.non_blocking(true, ignored);
    _news.push_back({[](TcpSocket& socket) { socket.connected.dispatch(); }});
    readMore();
    sendQueued();
}

/// Waits until something can be read and then reads it here, rather than handing Asio memory to read into, so that
/// no memory of the inbox is lent while the reader may change it.
void TcpConnection::readMore()
{
    _stream.async_wait(Tcp::socket::wait_read, [this, self = shared_from_this()](std::error_code error) {
        if (error)
            return end(error);
        if (isOpen())
            readWhatHasCome();
    });
}

void TcpConnection::readWhatHasCome()
{
    while (_undelivered < UNDELIVERED_LIMIT) {
        std::error_code error;
        if (!readOnce(error))
            return error ? end(error) : readMore();
    }
    _isReadingPaused = true;
}

bool TcpConnection::readOnce(std::error_code& error)
{
    std::size_t count = 0;
    if (SocketInbox* const inbox = _inbox) {
        count = _stream.read_some(asio::buffer(inbox->room(READ_SIZE).data(), READ_SIZE), error);
        inbox->fill(count);
        if (count > 0)
            _news.push_back(
                {[inbox, count](TcpSocket& socket) { socket.received.dispatch(inbox->take(count)); }, count});
    } else {
        count = _stream.read_some(asio::buffer(_readBuffer), error);
        if (count > 0)
            _news.push_back({[bytes = Bytes(_readBuffer.begin(), _readBuffer.begin() + count)](TcpSocket& socket) {
                                 socket.received.dispatch(bytes);
                             },
                             count});
    }
    if (error == asio::error::would_block || error == asio::error::try_again)
        error.clear();
    if (count == 0)
        return false;
    noteTraffic();
    _isAwaitingReply = false;
    _undelivered += count;
    return true;
}

void TcpConnection::sendQueued()
{
    if (!_isConnected || !_sending.empty() || _queued.empty())
        return;

    _sending = std::exchange(_queued, {});
    asio::async_write(_stream, asio::buffer(_sending), [this, self = shared_from_this()](std::error_code error, auto) {
        // The reader reports a broken connection, after the data that came before the break.
        _sending.clear();
        if (!error)
            sendQueued();
    });
}

void TcpConnection::end(const std::error_code& error)
{
    _hasEnded = true;
    const bool isClosedByPeer = _isConnected && (error == asio::error::eof || error == asio::error::connection_reset);
    _news.push_back({[isClosedByPeer, reason = error.message()](TcpSocket& socket) {
        socket.close();
        if (isClosedByPeer)
            socket.closed.dispatch();
        else
            socket.failed.dispatch(reason);
    }});
}

void TcpConnection::noteTraffic()
{
    _lastTraffic = std::chrono::steady_clock::now();
    _isAtRest = false;
}

} // namespace tarrowind
