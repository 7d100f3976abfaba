/*
 * Passes a socket's calls on to the `TcpConnection` that serves it at present. The socket holds a
 * weak pointer, while the network's list and pending handlers keep the connection alive. Each
 * `connect` makes a new connection, so late news of an earlier one cannot reach the socket.
 */
#include "platform/net/TcpSocket.h"

#include "platform/Platform.h"
#include "platform/net/Network.h"
#include "platform/net/StreamCutter.h"
#include "platform/net/TcpConnection.h"

#include <limits>
#include <stdexcept>

namespace tarrowind {

TcpSocket::~TcpSocket()
{
    close();
}

void TcpSocket::connect(const std::string& host, int port, std::unique_ptr<StreamCutter> cutter)
{
    close();
    _unread.clear();
    // Checked after the closing, so a refused address still ends the earlier connection.
    if (host.empty() || port < 1 || port > std::numeric_limits<std::uint16_t>::max())
        throw std::invalid_argument("Invalid socket address " + host + ":" + std::to_string(port));

    const auto connection = Platform::current().network().newConnection(*this, std::move(cutter));
    _connection = connection;
    connection->connect(host, port);
}

void TcpSocket::write(ByteView bytes)
{
    const auto connection = _connection.lock();
    if (!connection)
        throw std::logic_error("The socket is closed");
    connection->write(bytes);
}

void TcpSocket::close()
{
    // The pointer is emptied first, so `isOpen` is false at once, even while the network still
    // holds the connection.
    if (const auto connection = std::exchange(_connection, {}).lock())
        connection->close();
}

void TcpSocket::pause()
{
    if (const auto connection = _connection.lock())
        connection->setPaused(true);
}

void TcpSocket::resume()
{
    if (const auto connection = _connection.lock())
        connection->setPaused(false);
}

bool TcpSocket::isOpen() const
{
    return !_connection.expired();
}

void TcpSocket::onDispose()
{
    close();
    Object::onDispose();
}

} // namespace tarrowind
