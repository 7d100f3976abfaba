#pragma once

#include "devserver/GameServer.h"

namespace tarrowind::devserver {

class HttpHost;
class TcpFront;

struct DevServerOptions {
    GameServerOptions game;
    /// 0 picks a free port.
    int port = 0;
    int httpPort = 0;
    /// The static files, with the art packs in "art"; empty for "host" beside the program.
    std::filesystem::path hostFolder;
    /// The version of the game that the client configuration admits.
    std::string clientVersion = "1.0.0";
};

/// What the file host answers, in place of the true answer, to requests whose path begins so.
struct HttpOverride {
    std::string pathPrefix;
    int status = 0;
    std::string body;
    int times = 1;
    /// The body's text is repeated up to so many bytes, with no length announced; 0 sends it once.
    std::uint64_t size = 0;
    /// Milliseconds between the pieces of the body, which are then small.
    int pause = 0;
    /// Bytes of the body sent at full speed before the first pause, as by a host that stalls after a good start.
    std::uint64_t headStart = 0;
    /// Twice the body's length is announced, and the connection closes after the body.
    bool cut = false;
};

/// Something that a game sent to the log or analytics collector.
struct Post {
    std::string path;
    std::string body;
};

/// The game server and the file host, listening on loopback from construction to destruction, on threads of their own.
class DevServer {
public:
    explicit DevServer(const DevServerOptions& options = {});
    ~DevServer();

    /// The accounts and most of the controls.
    GameServer& game() { return _game; }

    int port() const;
    /// "http://127.0.0.1:PORT", the game's file host.
    std::string httpUrl() const;

    /// Deals with all that has arrived and sends every delayed reply that is due by the server's clock; then says
    /// whether nothing is left to write. A test on virtual time waits for this after socket traffic, and calls it
    /// after passing a reply's delay.
    bool isIdle();
    void closeConnections();
    /// The game server's `restart`, with every connection closed as its end closes them.
    void restart(bool resetsClock);

    /// What a game must hold to be spared a download; empty when no art has been built.
    std::string artVersion() const;
    void bumpArtVersion();
    /// Answers the next `times` HTTP requests whose path begins so with this status and body.
    void overrideHttp(const std::string& pathPrefix, int status, const std::string& body = {}, int times = 1);
    void overrideHttp(const HttpOverride& answer);
    std::vector<Post> posts() const;

private:
    GameServer _game;
    std::unique_ptr<TcpFront> _front;
    std::unique_ptr<HttpHost> _host;
};

} // namespace tarrowind::devserver
