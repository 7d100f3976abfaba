#include "base/Files.h"
#include "devserver/DevServer.h"
#include "devserver/ServerFixture.h"
#include "devserver/http/BoundedServer.h"
#include "devserver/http/HttpHost.h"
#include "devserver/tcp/TcpFront.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace tarrowind::devserver {
namespace {

using namespace proto;
using namespace testing;

class Socket {
public:
    /// Not connected yet.
    Socket() : _socket(socket(AF_INET, SOCK_STREAM, 0))
    {
        const timeval patience{.tv_sec = 30};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    explicit Socket(int port) : Socket() { EXPECT_TRUE(connectTo(port)); }
    Socket(const Socket&) = delete;
    ~Socket() { close(_socket); }

    void write(std::string_view bytes) const { send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// The next frame; none when the connection closes or, with `MSG_DONTWAIT`, when it has not arrived whole.
    std::optional<Frame> read(int flags = 0)
    {
        for (char buffer[4096];;) {
            if (auto frame = reader.next())
                return frame;
            const auto count = recv(_socket, buffer, sizeof buffer, flags);
            closed = count == 0;
            if (count <= 0)
                return std::nullopt;
            reader.append({buffer, static_cast<std::size_t>(count)});
        }
    }

    Client::Transport transport()
    {
        return [this](const Frame& request) {
            write(encodeFrame(request));
            return read().value();
        };
    }

    bool connectTo(int port) const
    {
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        return connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }

    /// The first line of what comes within that time; empty when the connection ends first, none when nothing came.
    std::optional<std::string> firstLine(std::chrono::milliseconds patience) const
    {
        pollfd watched{.fd = _socket, .events = POLLIN, .revents = 0};
        if (poll(&watched, 1, static_cast<int>(patience.count())) != 1)
            return std::nullopt;
        std::string text;
        char buffer[4096];
        for (ssize_t count;
             text.find("\r\n") == std::string::npos && (count = recv(_socket, buffer, sizeof buffer, 0)) > 0;)
            text.append(buffer, static_cast<std::size_t>(count));
        return text.substr(0, text.find("\r\n"));
    }

    int handle() const { return _socket; }

    FrameReader reader;
    bool closed = false;

private:
    int _socket;
};

/// The real program in a process of its own.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataFolder)
    {
        const std::string program = executableDirectory() / "tarrowind-devserver";
        int output[2];
        EXPECT_EQ(pipe(output), 0);
        if ((_process = fork()) == 0) {
            dup2(output[1], STDOUT_FILENO);
            execl(program.c_str(), program.c_str(), "--port", "0", "--http-port", "0", "--data-dir", dataFolder.c_str(),
                  nullptr);
            _exit(127);
        }
        close(output[1]);
        FILE* lines = fdopen(output[0], "r");
        EXPECT_EQ(fscanf(lines, "Ready: file host %*s game port %d", &port), 1);
        fclose(lines);
    }
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess() { stop(SIGKILL); }

    /// Returns the wait status.
    int stop(int signal)
    {
        int status = -1;
        if (_process > 0 && kill(_process, signal) == 0)
            waitpid(std::exchange(_process, 0), &status, 0);
        return status;
    }

    int port = 0;

private:
    pid_t _process = 0;
};

const BaseReq SALE_QUERY{.type = ReqRepType::CurrentFlashSale};

TEST(Program, AWinOutlivesAKill)
{
    const ScratchFolder data;
    ServerProcess first(data.path);
    Socket before(first.port);
    Client client(before.transport());
    client.logIn();
    client.sync();
    client.enter("theOldTower");
    client.leave(true);
    first.stop(SIGKILL);

    ServerProcess second(data.path);
    Socket after(second.port);
    client.transport = after.transport();
    client.logIn();
    const PlayerProfileTO profile = *client.sync().profile;
    EXPECT_EQ(profile.coins, 620);
    EXPECT_EQ(profile.cards.back().refId, "lantern");
    EXPECT_EQ(second.stop(SIGTERM), 0);
}

class Network : public Test {
protected:
    Network()
    {
        client.logIn();
        client.sync();
    }

    /// Sends a request and lets the server do all that it will do at this time.
    void post(const BaseReq& request)
    {
        link.write(encodeFrame(client.frame(request)));
        settle();
    }

    void settle()
    {
        while (!server.isIdle())
            std::this_thread::yield();
    }

    static std::filesystem::path withArt(const std::filesystem::path& folder)
    {
        replaceFile(folder / "host/art/version.txt", asBytes("v7"));
        replaceFile(folder / "host/art/v7/full/PC_SD.zip", asBytes("pack"));
        replaceFile(folder / "private.txt", asBytes("private"));
        replaceFile(folder / "host/newspageDEV/newsPage_zh-cn.html", asBytes("<h1>集市</h1>"));
        replaceFile(folder / "host/newspage/newsPage_en.html", asBytes("<h1>Fair</h1>"));
        replaceFile(folder / "host/newspage/images/fair.png", asBytes("png"));
        replaceFile(folder / "host/streaming/Tarrowind-TheStory.mp4", asBytes("mp4"));
        return folder / "host";
    }

    ScratchFolder files;
    DevServer server{{.game = {.clock = [] { return NOON; }, .preset = "mid"}, .hostFolder = withArt(files.path)}};
    Socket link{server.port()};
    Client client{link.transport()};
    httplib::Client http{server.httpUrl()};
};

TEST_F(Network, BadFramesDisturbNobodyElse)
{
    for (const std::string_view bytes :
         {std::string_view("\x7f\xff\xff\xff....", 8), std::string_view("\0\0\0\x09\0\0\0\x40.", 9)}) {
        Socket vandal(server.port());
        vandal.write(bytes);
        EXPECT_FALSE(vandal.read());
        EXPECT_TRUE(vandal.closed);
    }
    const Socket stalled(server.port());
    stalled.write(std::string_view("\0\0\1", 3));
    for (const Frame& frame : {Frame{"", "", "\xff\xff"}, Frame{}})
        EXPECT_EQ(Received(link.transport()(frame)).proxy, ProxyStatus::PROXY_ERROR);
    client.ask(SALE_QUERY);
}

// Three slow clients on the game port at once: one sends its request a byte at a time, one stops halfway through a
// frame, and one sends request after request and reads none of the replies. Another is answered meanwhile and the
// server falls idle, holding about one of the unread replies; each slow client is answered in full once it goes on.
TEST_F(Network, SlowClientsHoldUpNobodyAndTheirRepliesWaitForThem)
{
    const std::string request = encodeFrame(client.frame(SALE_QUERY));
    Socket trickling(server.port());
    std::thread trickle([&] {
        for (const char byte : request) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            send(trickling.handle(), &byte, 1, MSG_NOSIGNAL);
        }
    });
    Socket halfway(server.port());
    halfway.write(std::string_view(request).substr(0, request.size() / 2));

    // Each reply brings the whole content, about a third of a megabyte.
    constexpr int UNREAD = 48;
    Client stale = client;
    stale.header.contentVersion = 0;
    const auto syncs = [this] {
        return std::ranges::count(server.game().requests(), ReqRepType::SyncPlayer, &BaseReq::type);
    };
    const auto syncsBefore = syncs();
    Socket unread(server.port());
    for (int sent = 0; sent < UNREAD; ++sent)
        unread.write(encodeFrame(stale.frame({.type = ReqRepType::SyncPlayer, .reqSyncPlayer = ReqSyncPlayer{}})));

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool isIdle = false;
    while (!(isIdle = server.isIdle()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(isIdle) << "the unread replies hold the server busy";
    client.ask(SALE_QUERY);
    EXPECT_LE(syncs() - syncsBefore, UNREAD / 3) << "requests answered while their replies lie unread";

    trickle.join();
    EXPECT_EQ(Received(trickling.read().value()).proxy, ProxyStatus::PROXY_OK);
    EXPECT_FALSE(halfway.read(MSG_DONTWAIT));
    halfway.write(std::string_view(request).substr(request.size() / 2));
    EXPECT_EQ(Received(halfway.read().value()).proxy, ProxyStatus::PROXY_OK);
    for (int replies = 0; replies < UNREAD; ++replies) {
        const auto reply = unread.read();
        ASSERT_TRUE(reply) << "reply " << replies;
        EXPECT_GT(reply->body.size(), 100'000U);
    }
    EXPECT_EQ(syncs() - syncsBefore, UNREAD);
}

// A game leaves its connection open between requests, and opens another when it finds it closed. At its bound of
// connections the port closes none; past it, the one that has been quiet longest makes room for the new one.
TEST_F(Network, PastItsBoundOfConnectionsThePortClosesTheQuietestForTheNewOne)
{
    std::vector<std::unique_ptr<Socket>> quiet;
    while (quiet.size() + 1 < TcpFront::MAX_CONNECTIONS)
        quiet.push_back(std::make_unique<Socket>(server.port()));
    // Each was accepted by the time that the last is answered.
    EXPECT_EQ(Received(quiet.back()->transport()(client.frame(SALE_QUERY))).proxy, ProxyStatus::PROXY_OK);
    client.ask(SALE_QUERY);
    EXPECT_FALSE(quiet.front()->read(MSG_DONTWAIT));
    EXPECT_FALSE(quiet.front()->closed) << "closed at the bound";

    Socket newcomer(server.port());
    EXPECT_EQ(Received(newcomer.transport()(client.frame(SALE_QUERY))).proxy, ProxyStatus::PROXY_OK);
    EXPECT_FALSE(quiet.front()->read());
    EXPECT_TRUE(quiet.front()->closed);
    EXPECT_FALSE(quiet[1]->read(MSG_DONTWAIT));
    EXPECT_FALSE(quiet[1]->closed);
    client.ask(SALE_QUERY);
}

// With no descriptor left for a new connection, it waits in the port's queue while the server's thread rests, and is
// taken and answered once one is free.
TEST_F(Network, AConnectionWaitsWithoutSpinningWhileNoDescriptorIsLeft)
{
    Socket waiting;
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit before = limit;
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 1024);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    std::vector<int> taken;
    for (int copy = 0; (copy = dup(waiting.handle())) >= 0;)
        taken.push_back(copy);
    const int error = errno;
    const auto processorSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    };
    const bool isConnected = waiting.connectTo(server.port());
    const double start = processorSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double spent = processorSeconds() - start;
    for (const int copy : taken)
        close(copy);
    setrlimit(RLIMIT_NOFILE, &before);

    EXPECT_EQ(error, EMFILE);
    ASSERT_TRUE(isConnected);
    EXPECT_LT(spent, 0.2) << "seconds of processor time taken in a second of waiting";
    Client latecomer = client;
    latecomer.transport = waiting.transport();
    latecomer.ask(SALE_QUERY);
}

TEST_F(Network, RepliesCanBeDelayedSplitTrickledAndDropped)
{
    server.game().addFault({.delay = 3000, .split = 1000});
    post(SALE_QUERY);
    EXPECT_FALSE(link.read(MSG_DONTWAIT) || !link.reader.pending().empty());
    server.game().moveClock(3000);
    settle();
    EXPECT_FALSE(link.read(MSG_DONTWAIT) || link.reader.pending().empty());
    server.game().moveClock(1000);
    EXPECT_TRUE(link.read());

    // A byte now, and each of the others a second after the one before, however far the clock jumps meanwhile.
    server.game().addFault({.trickle = 1000});
    post(SALE_QUERY);
    std::vector<std::size_t> pending;
    std::optional<Frame> trickled;
    while (!trickled && pending.size() < 1000) {
        trickled = link.read(MSG_DONTWAIT);
        pending.push_back(link.reader.pending().size());
        server.game().moveClock(pending.size() % 2 == 0 ? 999 : 60'000);
        settle();
    }
    ASSERT_TRUE(trickled);
    EXPECT_THAT(std::vector(pending.begin(), pending.begin() + 4), ElementsAre(1, 2, 2, 3));
    EXPECT_EQ(Received(*trickled).proxy, ProxyStatus::PROXY_OK);

    server.game().addFault({.operation = ReqRepType::EnterLocation, .drop = true});
    client.ask(SALE_QUERY);
    post(Client::entry("theOldTower"));
    EXPECT_FALSE(link.read(MSG_DONTWAIT));
    Socket again(server.port());
    client.transport = again.transport();
    EXPECT_EQ(client.enter("theOldTower").locationId, "theOldTower");

    post({.type = ReqRepType::Debug, .reqDebug = ReqDebug{DebugType::DEBUG_TIMEOUT}});
    EXPECT_FALSE(link.read());
    EXPECT_TRUE(link.closed);
}

TEST_F(Network, RepliesCanBeSpoiledAndFollowedByOnesNobodyAskedFor)
{
    EXPECT_EQ(http.Post("/control/fault?unreadable=1&serverTime=-5&unasked=1000")->status, 200);
    const Received spoiled = client.send(SALE_QUERY);
    EXPECT_EQ(spoiled.server, ServerStatus::SERVER_OK);
    EXPECT_EQ(spoiled.body.type, SALE_QUERY.type);
    EXPECT_EQ(spoiled.body.serverTime, -5);
    EXPECT_FALSE(spoiled.body.respCurrentOrNextFlashSale);

    std::size_t unasked = 0;
    while (unasked < 1000) {
        const auto frame = link.read();
        ASSERT_TRUE(frame);
        EXPECT_EQ(Received(*frame).proxy, ProxyStatus::PROXY_ERROR);
        unasked += encodeFrame(*frame).size();
    }
    EXPECT_TRUE(client.ask(SALE_QUERY).respCurrentOrNextFlashSale) << "the next reply is the answer";

    server.game().addFault({.unreadable = true});
    EXPECT_FALSE(client.syncReply().respSyncPlayer->playerState->profile);
    server.game().addFault({.undecodable = true});
    EXPECT_THROW(client.send(SALE_QUERY), DecodeError);
    server.game().addFault({.oversized = true});
    EXPECT_THROW(client.send(SALE_QUERY), FrameError);
}

TEST_F(Network, TheHostServesItsFilesAndKeepsPosts)
{
    EXPECT_THAT(http.Get("/clientconfig/clientConfig.json")->body,
                AllOf(HasSubstr(std::to_string(server.port())), HasSubstr("\"1.0.0\"")));
    EXPECT_EQ(http.Get("/clientconfig/maintenance.txt")->status, 200);
    EXPECT_EQ(http.Get("/newspageDEV/newsPage_zh-cn.html")->body, "<h1>集市</h1>");
    // A language without a page of its own reads the English one.
    EXPECT_EQ(http.Get("/newspage/newsPage_de.html")->body, "<h1>Fair</h1>");
    EXPECT_EQ(http.Get("/newspage/newsPage_..%2F..%2F..%2Fprivate.html")->status, 404);
    EXPECT_EQ(http.Get("/newspage/images/fair.png")->get_header_value("Content-Type"), "image/png");
    EXPECT_EQ(http.Get("/streaming/Tarrowind-TheStory.mp4")->get_header_value("Content-Type"), "video/mp4");
    EXPECT_EQ(http.Get("/../private.txt")->status, 404);
    EXPECT_EQ(http.Get("/art/v7/%2e%2e/../../private.txt")->status, 404);

    server.overrideHttp("/art/", 503);
    EXPECT_EQ(http.Get("/art/v7/full/PC_SD.zip")->status, 503);
    server.overrideHttp({.pathPrefix = "/clientconfig/", .status = 200, .body = "ab", .size = 3 << 20});
    const auto endless = http.Get("/clientconfig/clientConfig.json");
    EXPECT_EQ(endless->body.size(), 3U << 20);
    EXPECT_EQ(endless->body.substr(0, 5), "ababa");
    server.overrideHttp({.pathPrefix = "/news", .status = 200, .body = "slow", .pause = 1});
    EXPECT_EQ(http.Get("/newspage/newsPage_en.html")->body, "slow");
    server.overrideHttp({.pathPrefix = "/art/", .status = 200, .body = "half", .cut = true});
    EXPECT_FALSE(http.Get("/art/v7/full/PC_SD.zip")) << "a cut body is an error";

    client.header.artVersion = "v7";
    http.Post("/control/bump-art");
    EXPECT_EQ(client.syncReply().respSyncPlayer->artUpdateURL, server.httpUrl() + "/art/v7-1/full/");
    EXPECT_EQ(http.Get("/art/v7-1/full/PC_SD.zip")->body, "pack");

    http.Post("/log/tag", "{\"a\":1}", "application/json");
    EXPECT_EQ(http.Get("/control/posts")->body, "/log/tag {\"a\":1}\n");
}

/// The status line of the host's answer to these bytes, sent at once or a byte at a time with a pause before each,
/// once it has closed the connection.
std::string statusOf(const std::string& url, std::string_view request, std::chrono::milliseconds pause = {})
{
    Socket asker(std::stoi(url.substr(url.rfind(':') + 1)));
    // The host may answer, and hang up, before it has heard all.
    std::thread writer([&] {
        if (pause.count() == 0)
            return asker.write(request);
        for (const char byte : request) {
            std::this_thread::sleep_for(pause);
            if (send(asker.handle(), &byte, 1, MSG_NOSIGNAL) != 1)
                return;
        }
    });
    std::string answer;
    char buffer[4096];
    for (ssize_t count; (count = recv(asker.handle(), buffer, sizeof buffer, 0)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(count));
    shutdown(asker.handle(), SHUT_RDWR);
    writer.join();
    return answer.substr(0, answer.find("\r\n"));
}

TEST_F(Network, TheHostHearsARequestsHeadAndBodyUpToTheirBounds)
{
    constexpr std::size_t HEAD = BoundedServer::MAX_HEAD_BYTES;
    constexpr std::size_t BODY = HttpHost::MAX_POST_BYTES;
    // A head of exactly `length` bytes: the library takes header lines of at most 8 KB, but as many as come.
    const auto head = [](std::string line, std::size_t length) {
        line += "\r\nHost: 127.0.0.1";
        const std::size_t ending = 4;
        for (int number = 0; line.size() + ending < length; ++number) {
            const std::string name = "\r\nX-Padding-" + std::to_string(number) + ": ";
            const std::size_t room = length - ending - line.size() - name.size();
            line += name + std::string(std::min<std::size_t>(room, 4000), 'p');
        }
        return line + "\r\n\r\n";
    };
    const std::string config = "GET /clientconfig/clientConfig.json HTTP/1.1";
    ASSERT_EQ(head(config, HEAD).size(), HEAD);
    EXPECT_EQ(statusOf(server.httpUrl(), head(config, HEAD)), "HTTP/1.1 200 OK");
    EXPECT_EQ(statusOf(server.httpUrl(), head(config, HEAD + 1)), "HTTP/1.1 400 Bad Request");
    EXPECT_EQ(statusOf(server.httpUrl(), head(config, 64 * HEAD)), "HTTP/1.1 400 Bad Request");

    // A body in chunks is weighed as it comes, beside the length that a body announces.
    const auto chunked = [&](std::size_t length) {
        std::string request = head("POST /log/chunks HTTP/1.1\r\nTransfer-Encoding: chunked", 200);
        for (std::size_t sent = 0; sent < length; sent += 4096) {
            const std::size_t piece = std::min<std::size_t>(4096, length - sent);
            request += fmt::format("{:x}\r\n{}\r\n", piece, std::string(piece, 'c'));
        }
        return request + "0\r\n\r\n";
    };
    EXPECT_EQ(statusOf(server.httpUrl(), chunked(BODY)), "HTTP/1.1 200 OK");
    EXPECT_THAT(statusOf(server.httpUrl(), chunked(2 * BODY)), StartsWith("HTTP/1.1 4"));
    const auto announced = [&](std::size_t length) {
        return head(fmt::format("POST /log/whole HTTP/1.1\r\nContent-Length: {}", length), 200) +
               std::string(length, 'b');
    };
    EXPECT_EQ(statusOf(server.httpUrl(), announced(BODY)), "HTTP/1.1 200 OK");
    EXPECT_EQ(statusOf(server.httpUrl(), announced(BODY + 1)), "HTTP/1.1 413 Payload Too Large");

    std::vector<std::size_t> kept;
    for (const Post& post : server.posts())
        kept.push_back(post.body.size());
    EXPECT_THAT(kept, ElementsAre(BODY, BODY));
    EXPECT_EQ(http.Get("/clientconfig/clientConfig.json")->status, 200);
}

// Each connection holds a worker for as long as its reader goes on taking its answer in, however slowly. Readers of a
// long file at a slow, steady pace, one fewer than the workers, leave the next request answered while they all still
// read.
TEST_F(Network, SlowReadersLeaveTheHostsOtherRequestsAnswered)
{
    constexpr std::size_t FILE_SIZE = 32 << 20;
    replaceFile(files.path / "host/long.bin", asBytes(std::string(FILE_SIZE, 'l')));
    const int port = std::stoi(server.httpUrl().substr(server.httpUrl().rfind(':') + 1));
    std::vector<std::unique_ptr<Socket>> readers;
    for (std::size_t reader = 0; reader + 1 < HttpHost::WORKER_COUNT; ++reader) {
        readers.push_back(std::make_unique<Socket>(port));
        readers.back()->write("GET /long.bin HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }
    // 640 KB a second each, so that a send never waits long for room.
    std::vector<std::atomic<std::size_t>> received(readers.size());
    std::atomic<bool> isDone = false;
    std::thread reading([&] {
        std::vector<char> buffer(64 << 10);
        while (!isDone) {
            for (std::size_t reader = 0; reader < readers.size(); ++reader) {
                const auto count = recv(readers[reader]->handle(), buffer.data(), buffer.size(), MSG_DONTWAIT);
                received[reader] += count > 0 ? static_cast<std::size_t>(count) : 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const auto waits = [&] { return std::ranges::any_of(received, [](const auto& count) { return count == 0; }); };
    while (waits() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(waits()) << "a reader waits for a worker";

    http.set_read_timeout(120, 0);
    EXPECT_EQ(http.Get("/clientconfig/clientConfig.json")->status, 200);
    for (std::size_t reader = 0; reader < readers.size(); ++reader)
        EXPECT_LT(received[reader], FILE_SIZE) << "reader " << reader << " had its whole answer first";
    isDone = true;
    reading.join();
}

// While slow answers hold every worker, as many connections as may wait for one are kept waiting, and the next is
// refused at once. Once the workers are free, every one that waited is answered.
TEST_F(Network, TheHostsConnectionsWaitingForAWorkerAreBounded)
{
    server.overrideHttp({.pathPrefix = "/slow",
                         .status = 200,
                         .body = "slow",
                         .times = static_cast<int>(HttpHost::WORKER_COUNT),
                         .size = 1 << 20,
                         .pause = 20});
    const int port = std::stoi(server.httpUrl().substr(server.httpUrl().rfind(':') + 1));
    const auto ask = [port](const char* path) {
        auto asker = std::make_unique<Socket>(port);
        asker->write(fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", path));
        return asker;
    };
    std::vector<std::unique_ptr<Socket>> slow;
    for (std::size_t worker = 0; worker < HttpHost::WORKER_COUNT; ++worker) {
        slow.push_back(ask("/slow"));
        ASSERT_EQ(slow.back()->firstLine(std::chrono::seconds(10)), "HTTP/1.1 200 OK") << "worker " << worker;
    }
    std::vector<std::unique_ptr<Socket>> waiting;
    while (waiting.size() < HttpHost::MAX_WAITING)
        waiting.push_back(ask("/clientconfig/clientConfig.json"));
    const auto refused = ask("/clientconfig/clientConfig.json");
    const auto answer = refused->firstLine(std::chrono::seconds(10));
    ASSERT_TRUE(answer) << "the connection past the bound waits";
    EXPECT_THAT(*answer, AnyOf("HTTP/1.1 503 Service Unavailable", IsEmpty()));
    EXPECT_FALSE(waiting.back()->firstLine(std::chrono::milliseconds(0))) << "answered before a worker was free";

    slow.clear();
    for (std::size_t asker = 0; asker < waiting.size(); ++asker)
        EXPECT_EQ(waiting[asker]->firstLine(std::chrono::seconds(30)), "HTTP/1.1 200 OK") << "connection " << asker;
}

TEST(BoundedHost, ARequestMustArriveWholeWithinItsTimeHoweverOftenItsBytesCome)
{
    using std::chrono::milliseconds;
    BoundedServer host(1024, milliseconds(2000));
    host.Get("/ping",
             [](const httplib::Request&, httplib::Response& response) { response.set_content("pong", "text/plain"); });
    const std::string url = fmt::format("http://127.0.0.1:{}", host.bind_to_any_port("127.0.0.1"));
    std::thread serving([&] { host.listen_after_bind(); });
    while (!host.is_running())
        std::this_thread::yield();

    // Each byte comes far within the library's timeout for one read; the whole takes about 0.4 s, or 3.9 s.
    const std::string request = "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    EXPECT_EQ(statusOf(url, request, milliseconds(10)), "HTTP/1.1 200 OK");
    EXPECT_THAT(statusOf(url, request, milliseconds(100)), Not(StartsWith("HTTP/1.1 2")));
    EXPECT_EQ(statusOf(url, request), "HTTP/1.1 200 OK");
    host.stop();
    serving.join();
}

// A film's player holds its download while it plays what it has read ahead, which takes minutes at a film's rate. A
// reader that takes nothing for far longer than the library's send timeout still gets its whole answer, and the host
// still stops at once while another reader holds its answer.
TEST(BoundedHost, AReaderMayTakeNothingForLongAndTheHostStillStopsAtOnce)
{
    BoundedServer host(1024);
    host.set_write_timeout(std::chrono::milliseconds(200));
    const std::string film(8 << 20, 'f');
    host.Get("/film",
             [&](const httplib::Request&, httplib::Response& response) { response.set_content(film, "video/mp4"); });
    const int port = host.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { host.listen_after_bind(); });
    while (!host.is_running())
        std::this_thread::yield();
    const auto ask = [port] {
        auto reader = std::make_unique<Socket>();
        // So that the host's sends wait for the reader after a few megabytes.
        const int room = 64 << 10;
        setsockopt(reader->handle(), SOL_SOCKET, SO_RCVBUF, &room, sizeof room);
        EXPECT_TRUE(reader->connectTo(port));
        reader->write("GET /film HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        return reader;
    };

    const auto reader = ask();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::size_t received = 0;
    char buffer[64 << 10];
    for (ssize_t count; (count = recv(reader->handle(), buffer, sizeof buffer, 0)) > 0;)
        received += static_cast<std::size_t>(count);
    EXPECT_GT(received, film.size()) << "the answer was cut";

    const auto holder = ask();
    EXPECT_GT(recv(holder->handle(), buffer, sizeof buffer, 0), 0);
    host.stop();
    serving.join();
}

TEST_F(Network, ControlsSteerTheServerOverHttp)
{
    for (const char* control :
         {"clock?days=1&minutes=5", "preset?name=all", "notify?type=2&gems=7&title=Gift", "fault?proxyStatus=503"})
        EXPECT_EQ(http.Post(std::string("/control/") + control)->status, 200) << control;
    for (const char* mistake : {"clock?days=soon", "preset?name=giant", "retire-key?account=nobody", "dance"})
        EXPECT_EQ(http.Post(std::string("/control/") + mistake)->status, 400) << mistake;

    EXPECT_EQ(client.send(SALE_QUERY).proxy, ProxyStatus::PROXY_SERVER_UNDER_MAINTENANCE);
    const BaseResp reply = client.syncReply();
    EXPECT_EQ(reply.serverTime, NOON + DAY + 5 * MINUTE);
    EXPECT_EQ(reply.respSyncPlayer->playerState->profile->level, 40);
    EXPECT_EQ(reply.notifications.at(0).resourceRewardNotification->amount, 7);
    http.Post("/control/retire-key");
    EXPECT_TRUE(client.logIn().cintaTransferredError);
}

TEST_F(Network, TheClockGoesBackAndARestartKeepsTheAccountsWithOrWithoutItsClock)
{
    http.Post("/control/clock?days=2");
    http.Post("/control/clock?hours=-3&minutes=-30");
    EXPECT_EQ(client.syncReply().serverTime, NOON + 2 * DAY - 3 * HOUR - 30 * MINUTE);

    server.game().addFault({.proxyStatus = ProxyStatus::PROXY_SERVER_UNDER_MAINTENANCE});
    EXPECT_EQ(http.Post("/control/restart")->status, 200);
    EXPECT_TRUE(link.read() == std::nullopt && link.closed) << "a restart closes every connection";
    Socket again(server.port());
    client.transport = again.transport();
    EXPECT_EQ(client.send(SALE_QUERY).proxy, ProxyStatus::PROXY_OK) << "a restart forgets its faults";
    EXPECT_EQ(client.syncReply().serverTime, NOON + 2 * DAY - 3 * HOUR - 30 * MINUTE);
    EXPECT_TRUE(client.sync().profile) << "and keeps the account and its ticket";

    EXPECT_EQ(http.Post("/control/restart?clock=reset")->status, 200);
    Socket last(server.port());
    client.transport = last.transport();
    EXPECT_EQ(client.ask(SALE_QUERY).serverTime, NOON);
}

} // namespace
} // namespace tarrowind::devserver
