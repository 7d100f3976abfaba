/*
 * Serves the client's configuration, news pages, art and other files on a loopback port, and keeps
 * what is posted to it. The constructor adds the routes, starts listening on a thread of its own
 * and then tells the game where the art is, which needs the bound port. A request is held against
 * the overrides first and reaches the routes only if none matches. Handlers run on several
 * workers, so the overrides, the posts and the count of art bumps share one mutex.
 */
#include "devserver/http/HttpHost.h"

#include "base/Files.h"
#include "devserver/http/BoundedServer.h"
#include "devserver/http/Controls.h"

#include <fmt/core.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace tarrowind::devserver {

using httplib::Request;
using httplib::Response;

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::size_t FILE_PIECE_SIZE = 256 * 1024;
// Whichever of the two limits is passed first, the oldest posts go.
constexpr std::size_t POSTS_KEPT = 5000;
constexpr std::size_t POST_BYTES_KEPT = 16 << 20;

constexpr const char* MAINTENANCE_TEXT = "The wind-wardens are mending the server. Please come back in a little while.";

std::string clientConfig(const std::string& clientVersion, int gamePort)
{
    const nlohmann::json gateway{{"version", clientVersion}, {"environmentName", "dev"}, {"url", LOOPBACK}};
    nlohmann::json config;
    // `push_back` on a value that is still null makes it an array, so the result has the form
    // {"iOS": {"gateways": [...]}, "ports": [...]}.
    config["iOS"]["gateways"].push_back(gateway);
    config["ports"].push_back(gamePort);
    return config.dump(2);
}

/// Sends a body that is too long, too slow or cut short, as an override asks.
void sendBadly(const HttpOverride& answer, Response& response)
{
    constexpr std::size_t PIECE_SIZE = 64 << 10;
    constexpr std::size_t SLOW_PIECE_SIZE = 16;
    // An empty body becomes one character, since the modulo below needs a length above zero and a
    // cut answer needs something to cut.
    const std::string text = answer.body.empty() ? std::string(1, 'x') : answer.body;

    // Twice the text's length is announced but only the text is sent: for 100 bytes the client
    // expects 200, and the call at offset 100 returns false.
    if (answer.cut) {
        response.set_content_provider(
            2 * text.size(), "application/octet-stream",
            [text](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                // False closes the connection.
                return offset < text.size() && sink.write(text.data() + offset, std::min(length, text.size() - offset));
            });
        return;
    }
    // A size below the text's length is raised to it, and a larger one repeats the text.
    const std::uint64_t size = std::max<std::uint64_t>(answer.size, text.size());
    const std::size_t pieceSize = answer.pause > 0 ? SLOW_PIECE_SIZE : PIECE_SIZE;
    // The provider runs after the handler has returned, when the override may already be erased,
    // so it captures copies.
    response.set_chunked_content_provider("text/plain", [=](std::size_t offset, httplib::DataSink& sink) {
        if (offset >= size) {
            sink.done();
            return true;
        }
        // The first `headStart` bytes go without a pause, and their last piece ends exactly at
        // that mark. With a head start of 100000 the pieces are 65536 and 34464 bytes, then come
        // the pauses.
        const bool isHeadStart = offset < answer.headStart;
        if (!isHeadStart)
            std::this_thread::sleep_for(std::chrono::milliseconds(answer.pause));
        // A run at a time: a film repeated for ever is sent as fast as a file.
        const std::uint64_t most =
            isHeadStart ? std::min<std::uint64_t>(PIECE_SIZE, answer.headStart - offset) : pieceSize;
        const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(most, size - offset));
        std::string piece;
        while (piece.size() < length) {
            // Continues the repeated text from where the last piece stopped. For "abc" at offset 4
            // with a length of 4, it starts at 1 and appends "bc", then "ab".
            const std::size_t from = (offset + piece.size()) % text.size();
            piece.append(text, from, std::min(length - piece.size(), text.size() - from));
        }
        return sink.is_writable() && sink.write(piece.data(), piece.size());
    });
}

// The comparison is case-sensitive, so ".PNG" falls through to the general type.
const char* typeOf(const std::string& name)
{
    const std::string extension = std::filesystem::path(name).extension().string();
    if (extension == ".html")
        return "text/html; charset=utf-8";
    if (extension == ".css")
        return "text/css; charset=utf-8";
    if (extension == ".png")
        return "image/png";
    if (extension == ".mp4")
        return "video/mp4";
    return "application/octet-stream";
}

// The handler owns the text but keeps only the pointer to the type, which must therefore last as
// long as the route, as a literal does.
httplib::Server::Handler fixedText(std::string text, const char* type)
{
    return [text = std::move(text), type](const Request&, Response& response) { response.set_content(text, type); };
}

} // namespace

HttpHost::HttpHost(GameServer& game, const DevServerOptions& options, int gamePort,
                   std::function<void(bool resetsClock)> restart)
    : _game(game), _restart(std::move(restart)),
      _folder(options.hostFolder.empty() ? executableDirectory() / "host" : options.hostFolder),
      _server(std::make_unique<BoundedServer>(MAX_POST_BYTES))
{
    // Without this file the version stays empty, and `announceArt` then tells the game nothing.
    std::ifstream(_folder / "art" / "version.txt") >> _builtArtVersion;
    addRoutes(options.clientVersion, gamePort);
    listen(options.httpPort);
    announceArt();
}

HttpHost::~HttpHost()
{
    // Stopping comes first: it makes `listen_after_bind` return, without which the join would
    // never end.
    _server->stop();
    _thread.join();
}

void HttpHost::addRoutes(const std::string& clientVersion, int gamePort)
{
    _server->set_pre_routing_handler([this](const Request& request, Response& response) {
        using enum httplib::Server::HandlerResponse;
        return answerWithOverride(request, response) ? Handled : Unhandled;
    });
    // The library takes the first route that matches, so the controls must come before the
    // catch-all routes below. Otherwise GET controls would be looked up as files and POST controls
    // merely collected.
    addControls(*_server, _game, *this);

    _server->Get(R"(/clientconfig/clientConfig\.json)",
                 fixedText(clientConfig(clientVersion, gamePort), "application/json"));
    _server->Get(R"(/clientconfig/maintenance\.txt)", fixedText(MAINTENANCE_TEXT, "text/plain; charset=utf-8"));
    // A language without a page of its own reads the English one.
    _server->Get(R"(/(newspage(?:DEV)?)/newsPage_([^/]+)\.html)", [this](const Request& request, Response& response) {
        const std::string folder = request.matches.str(1);
        sendFile(fmt::format("{}/newsPage_{}.html", folder, request.matches.str(2)), response);
        if (response.status == 404) {
            // -1 is the library's mark for a status not yet set. Without this reset the English
            // page would go out as a 404.
            response.status = -1;
            sendFile(folder + "/newsPage_en.html", response);
        }
    });
    // A bumped art version is the built one under another name.
    _server->Get("/art/[^/]+/(.+)", [this](const Request& request, Response& response) {
        // The version in the URL is ignored: with "7" built, "/art/7-1/full/a.png" reads
        // "art/7/full/a.png".
        sendFile(fmt::format("art/{}/{}", _builtArtVersion, request.matches.str(1)), response);
    });
    _server->Get("/(.+)",
                 [this](const Request& request, Response& response) { sendFile(request.matches[1], response); });
    _server->Post("/.*", [this](const Request& request, Response&) { collect(request); });
}

void HttpHost::listen(int port)
{
    _server->setWorkers(WORKER_COUNT, MAX_WAITING);
    // A connection that is kept alive would hold a worker, and the shutdown.
    _server->set_keep_alive_max_count(1);
    _server->set_payload_max_length(MAX_POST_BYTES);
    _server->set_tcp_nodelay(true);
    // The library's default lets a second server share the port unnoticed.
    _server->set_socket_options([](socket_t socket) {
        // Setting any options replaces the library's own. This one lets a restarted server bind
        // again while old connections are still closing.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    // Port 0 lets the system choose a free one. Both ways of binding end in -1 on failure, and the
    // throw comes before the thread starts, so no running thread is left behind.
    _port = port == 0 ? _server->bind_to_any_port(LOOPBACK) : _server->bind_to_port(LOOPBACK, port) ? port : -1;
    if (_port < 0)
        throw std::runtime_error(fmt::format("Cannot listen on HTTP port {}", port));
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // `stop` is lost on a server that is not running yet.
    while (!_server->is_running())
        std::this_thread::yield();
}

std::string HttpHost::url() const
{
    return fmt::format("http://{}:{}", LOOPBACK, _port);
}

// Two bumps of "7" give "7-2". Without a built version the result stays empty however often it is
// bumped.
std::string HttpHost::artVersion() const
{
    const std::scoped_lock lock(_mutex);
    return _artBumps == 0 || _builtArtVersion.empty() ? _builtArtVersion
                                                      : fmt::format("{}-{}", _builtArtVersion, _artBumps);
}

void HttpHost::bumpArtVersion()
{
    {
        // The inner block releases the lock before `announceArt`, which takes it again through
        // `artVersion`.
        const std::scoped_lock lock(_mutex);
        ++_artBumps;
    }
    announceArt();
}

void HttpHost::announceArt()
{
    if (const std::string version = artVersion(); !version.empty())
        _game.setArt(version, fmt::format("{}/art/{}/full/", url(), version));
}

void HttpHost::addOverride(const Override& answer)
{
    const std::scoped_lock lock(_mutex);
    _overrides.push_back(answer);
}

bool HttpHost::answerWithOverride(const Request& request, Response& response)
{
    const std::scoped_lock lock(_mutex);
    // The oldest matching override wins, so a second one for the same prefix waits until the first
    // is used up. Controls can be caught too, since this runs before their routes.
    const auto answer =
        std::ranges::find_if(_overrides, [&](const Override& o) { return request.path.starts_with(o.pathPrefix); });
    if (answer == _overrides.end())
        return false;
    response.status = answer->status;
    if (answer->size > 0 || answer->pause > 0 || answer->cut)
        sendBadly(*answer, response);
    else
        response.set_content(answer->body, "text/plain");
    // Counted under the same lock as the search, so parallel requests cannot use one up twice. A
    // count of 3 answers three requests; 1 or less answers one.
    if (--answer->times <= 0)
        _overrides.erase(answer);
    return true;
}

void HttpHost::sendFile(const std::string& name, Response& response, const char* type) const
{
    const auto path = safeJoin(_folder, name);
    // Directories and names that `safeJoin` gives no path for get the same 404 as missing files.
    if (!path || !std::filesystem::is_regular_file(*path)) {
        response.status = 404;
        return;
    }

    // In pieces, so that the game hears of an art pack's size and shows progress from the start.
    const auto file = std::make_shared<std::ifstream>(*path, std::ios::binary);
    // The file is shared because the library stores the provider in a copyable function, and a
    // stream cannot be copied. It closes with the last copy.
    const auto sendPiece = [file](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        std::string piece(std::min(length, FILE_PIECE_SIZE), '\0');
        // Each call seeks, since the library names the offset, which need not start at 0 for a
        // range request. A file of 600 KiB goes as 256, 256 and 88; a failed read returns false
        // and ends the transfer.
        file->seekg(static_cast<std::streamoff>(offset));
        return file->read(piece.data(), std::ssize(piece)) && sink.write(piece.data(), piece.size());
    };
    if (const auto size = std::filesystem::file_size(*path); size > 0)
        response.set_content_provider(size, type ? type : typeOf(name), sendPiece);
}

void HttpHost::collect(const Request& request)
{
    const std::scoped_lock lock(_mutex);
    _posts.push_back({request.path, request.body});
    _postBytes += request.path.size() + request.body.size();
    // `_postBytes` must be changed along with the list, by the same sum of path and body. A post
    // that is over the byte limit by itself is dropped too, and the loop ends there because an
    // empty list counts 0 bytes.
    while (_posts.size() > POSTS_KEPT || _postBytes > POST_BYTES_KEPT) {
        _postBytes -= _posts.front().path.size() + _posts.front().body.size();
        _posts.pop_front();
    }
}

std::vector<Post> HttpHost::posts() const
{
    const std::scoped_lock lock(_mutex);
    // A copy, so that callers can go through it without the lock while new posts arrive.
    return {_posts.begin(), _posts.end()};
}

} // namespace tarrowind::devserver
