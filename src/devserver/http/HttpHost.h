#pragma once

#include "devserver/DevServer.h"

#include <deque>
#include <mutex>
#include <thread>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace tarrowind::devserver {

class BoundedServer;

/// The static file host, the collectors and the controls, on one loopback port.
class HttpHost {
public:
    using Override = HttpOverride;

    /// A collector's post; the line and headers of any request take at most `BoundedServer::MAX_HEAD_BYTES`.
    static constexpr std::size_t MAX_POST_BYTES = 1 << 20;
    /// Each connection holds a worker until its answer is sent, for as long as its reader takes the answer in; so
    /// that a few slow readers (a film streamed as it plays, a pack on a slow machine) leave the rest of a game's
    /// requests served at once, there are many more workers than a game opens connections at a time.
    static constexpr std::size_t WORKER_COUNT = 16;
    /// Connections accepted while every worker is busy, which wait for one; one past them is answered 503. Far more
    /// than a game opens at once, and together with the workers' well within a process's descriptors.
    static constexpr std::size_t MAX_WAITING = 64;

    /// Throws when it cannot listen.
    /// `restart` is the server's, for its control.
    HttpHost(GameServer& game, const DevServerOptions& options, int gamePort,
             std::function<void(bool resetsClock)> restart);
    ~HttpHost();

    std::string url() const;
    std::string artVersion() const;
    void bumpArtVersion();
    void addOverride(const Override& answer);
    std::vector<Post> posts() const;
    void restart(bool resetsClock) { _restart(resetsClock); }

private:
    void addRoutes(const std::string& clientVersion, int gamePort);
    void listen(int port);
    void announceArt();
    bool answerWithOverride(const httplib::Request& request, httplib::Response& response);
    /// Without a type, the file's extension tells it.
    void sendFile(const std::string& name, httplib::Response& response, const char* type = nullptr) const;
    void collect(const httplib::Request& request);

    GameServer& _game;
    std::function<void(bool)> _restart;
    std::filesystem::path _folder;
    std::string _builtArtVersion;
    int _port = 0;

    mutable std::mutex _mutex;
    int _artBumps = 0;
    std::vector<Override> _overrides;
    std::deque<Post> _posts;
    std::size_t _postBytes = 0;

    std::unique_ptr<BoundedServer> _server;
    std::thread _thread;
};

} // namespace tarrowind::devserver
