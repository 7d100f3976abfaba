/*
 * Joins the game server, its TCP front and the HTTP host into one object, whose methods mostly
 * forward to the part concerned.
 */
#include "devserver/DevServer.h"

#include "devserver/http/HttpHost.h"
#include "devserver/tcp/TcpFront.h"

namespace tarrowind::devserver {

// The members are built in the order of their declaration: the front needs the game, and the host
// needs the port that the front has taken. They are destroyed in reverse.
DevServer::DevServer(const DevServerOptions& options)
    : _game(options.game), _front(std::make_unique<TcpFront>(_game, options.port)),
      _host(std::make_unique<HttpHost>(_game, options, _front->port(),
                                       [this](bool resetsClock) { restart(resetsClock); }))
{
}

// Defined here because the owned types are incomplete in the header.
DevServer::~DevServer() = default;

int DevServer::port() const
{
    return _front->port();
}

std::string DevServer::httpUrl() const
{
    return _host->url();
}

bool DevServer::isIdle()
{
    return _front->isIdle();
}

void DevServer::closeConnections()
{
    _front->closeConnections();
}

void DevServer::restart(bool resetsClock)
{
    _front->closeConnections();
    _game.restart(resetsClock);
}

std::string DevServer::artVersion() const
{
    return _host->artVersion();
}

void DevServer::bumpArtVersion()
{
    _host->bumpArtVersion();
}

void DevServer::overrideHttp(const std::string& pathPrefix, int status, const std::string& body, int times)
{
    // The fields left out keep their defaults, so the body is sent once and without pauses.
    _host->addOverride({pathPrefix, status, body, times});
}

void DevServer::overrideHttp(const HttpOverride& answer)
{
    _host->addOverride(answer);
}

std::vector<Post> DevServer::posts() const
{
    return _host->posts();
}

} // namespace tarrowind::devserver
