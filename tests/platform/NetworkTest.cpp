/*
 * Exercises the TCP socket and the HTTP client against a real peer on loopback, while the test
 * drives the loop on virtual time. The peer is either played by the test itself or run on a thread
 * of its own, and then atomics or a join carry what both threads look at. Listeners write into a
 * log or counters, and the order found there is mostly what is checked. An idle check tells the
 * network whether the peer still has work, which decides if virtual time may pass. Sleeps are real
 * time, so they give other threads a chance to run without moving the loop's clock.
 */
#include "platform/PlatformFixture.h"
#include "platform/Timers.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Network.h"
#include "platform/net/StreamCutter.h"
#include "platform/net/TcpSocket.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <limits>
#include <thread>

namespace tarrowind {

namespace {

/// A blocking peer on loopback for one connection.
class Peer {
public:
    // The address leaves the port at zero, so the system picks a free one and getsockname reads it
    // back. Once listen is called the system completes connections by itself, so a test can
    // connect and write before anything here accepts.
    Peer() : _listener(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(_listener, 4);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    ~Peer()
    {
        hangUp();
        stopListening();
    }

    // Takes one byte at a time so that nothing after the ending is swallowed. It also returns when
    // the client hangs up or the read fails, with whatever came until then.
    std::string readUntil(std::string_view ending)
    {
        std::string text;
        for (char letter = 0; !text.ends_with(ending) && recv(connection(), &letter, 1, 0) == 1;)
            text += letter;
        return text;
    }

    // Blocks until the system's buffers have taken the text, so a peer that is still in here shows
    // that the client has stopped reading. Without MSG_NOSIGNAL a client that closed early would
    // end the whole test process with SIGPIPE.
    void write(std::string_view text) { send(connection(), text.data(), text.size(), MSG_NOSIGNAL); }
    // Going back to -1 makes the next read or write accept a new client, so one peer can serve
    // several requests in turn. A second call closes -1, which does nothing.
    void hangUp() { close(std::exchange(_connection, -1)); }
    void stopListening() { close(std::exchange(_listener, -1)); }

    int port = 0;

private:
    // Accepts on first use and blocks until a client connects, then keeps that connection until
    // hangUp.
    int connection() { return _connection >= 0 ? _connection : _connection = accept(_listener, nullptr, nullptr); }

    int _listener;
    int _connection = -1;
};

// Real time that the peer's thread sleeps, long enough for virtual time to run ahead if the loop
// failed to wait.
constexpr std::chrono::milliseconds A_SLOW_MOMENT{40};

} // namespace

class SocketTest : public PlatformFixture {
protected:
    SocketTest()
    {
        client->connected.add(owner, note("connected"));
        client->received.add(owner, [this](ByteView bytes) { log.emplace_back(asText(bytes)); });
        client->closed.add(owner, note("closed"));
        client->failed.add(owner, note("failed"));
    }

    // Made before the client, so the port is known when a test connects, and destroyed after it.
    Peer peer;
    std::shared_ptr<TcpSocket> client = make<TcpSocket>();
};

TEST_F(SocketTest, SendsEarlyWritesAndDeliversDataBeforeTheClose)
{
    // The test's own thread plays the peer, so there is nobody to wait for while the loop runs.
    platform.network().setPeerIdleCheck([] { return true; });
    client->connect("localhost", peer.port);
    client->write(asBytes("one "));
    client->write(asBytes("two."));
    // Both writes came before the connection was up. They are kept and sent in order, and nothing
    // is told from inside connect or write.
    EXPECT_THAT(log, IsEmpty());
    loop.settle();
    EXPECT_EQ(peer.readUntil("."), "one two.");

    // The bytes and the hang-up both wait in the system before the loop turns again, so the client
    // meets them together and must still tell the data first.
    peer.write("bye");
    peer.hangUp();
    // Writing into the broken connection must not raise a signal.
    for (int count = 0; count < 3; ++count)
        client->write(asBytes("late"));
    loop.runFor(100);
    EXPECT_THAT(log, ElementsAre("connected", "bye", "closed"));
    // Once the close has been told, a write is a misuse that throws, unlike the late writes above,
    // which were quietly lost.
    EXPECT_THROW(client->write(asBytes("x")), std::logic_error);
}

TEST_F(SocketTest, IsNotHeardAfterItIsClosedOrReleased)
{
    // Closes the socket in the middle of a delivery. The peer's hang-up is already on its way, yet
    // no "closed" may follow "last".
    client->received.addOnce(owner, [&] { client->close(); });
    client->connect("127.0.0.1", peer.port);
    peer.write("last");
    peer.hangUp();
    loop.runFor(100);
    EXPECT_THAT(takeLog(), ElementsAre("connected", "last"));

    client->connect("127.0.0.1", peer.port);
    // Released before the loop has turned, so even "connected" must not be heard.
    client = nullptr;
    loop.runFor(100);
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(SocketTest, ReportsARefusalThroughTheLoop)
{
    // A port above 65,535 is the caller's mistake and throws at once. A refusal by the network is
    // told through `failed` instead, and only from the loop. The failed call leaves the client fit
    // for another connect.
    EXPECT_THROW(client->connect("127.0.0.1", 70'000), std::invalid_argument);
    peer.stopListening();
    client->connect("127.0.0.1", peer.port);
    EXPECT_THAT(log, IsEmpty());
    loop.settle();
    EXPECT_THAT(log, ElementsAre("failed"));
    EXPECT_FALSE(client->isOpen());
}

/// Cuts a stream into pieces of one size, on the network's thread, and tells the test what it holds.
class Chunker final : public StreamCutter {
public:
    // Written on the network's thread and read by the test, hence the atomics.
    struct Watch {
        std::atomic<std::size_t> filled = 0;
        std::atomic<std::thread::id> cuttingThread;
        std::atomic<bool> isGone = false;
        std::atomic<std::thread::id> goneOnThread;
    };

    /// The watch is shared, as the cutter may go after the test.
    Chunker(std::size_t size, std::shared_ptr<Watch> watch) : _size(size), _watch(std::move(watch)), _store(size) {}
    ~Chunker() override
    {
        // The thread is stored before `isGone`, so a test that sees the flag set also finds the
        // right thread.
        _watch->goneOnThread = std::this_thread::get_id();
        _watch->isGone = true;
    }

    // Offers no more than the current piece still lacks, so a read cannot run over into the next
    // one. With 99,000 of 100,003 bytes filled and 65,536 asked for, it gives room for 1,003. A
    // full piece leaves no room until next() has taken it away.
    std::span<std::uint8_t> room(std::size_t size) override
    {
        _watch->cuttingThread = std::this_thread::get_id();
        return {reinterpret_cast<std::uint8_t*>(_store.data()) + _filled, std::min(size, _size - _filled)};
    }

    void fill(std::size_t count) override
    {
        _filled += count;
        _watch->filled += count;
    }

    std::optional<CutPiece> next() override
    {
        if (_filled < _size)
            return std::nullopt;
        // The full store leaves with the piece and a fresh one takes its place, so the piece stays
        // intact while reading goes on. Its position is the stream offset of its first byte: 0,
        // then 100,003, then 200,006 for pieces of 100,003.
        CutPiece piece{.bytes = std::exchange(_store, ByteStore(_size)), .size = _size, .position = _position};
        _position += _size;
        _filled = 0;
        return piece;
    }

    // The bytes of the piece that was begun but never filled, which next() will not hand out when
    // the stream ends.
    std::string quoteUnread() const override { return {_store.data(), _filled}; }

private:
    std::size_t _size;
    std::shared_ptr<Watch> _watch;
    ByteStore _store;
    std::size_t _filled = 0;
    std::uint64_t _position = 0;
};

// The parameter chooses between plain bytes told through `received` (false) and pieces cut by a
// Chunker (true).
class FloodTest : public SocketTest, public testing::WithParamInterface<bool> {};

TEST_P(FloodTest, ArrivesWholeAndInOrderButLittleByLittle)
{
    constexpr std::size_t FLOOD_SIZE = 16 << 20;
    constexpr std::size_t MOST_HELD = std::size_t{1} << 20;
    constexpr std::size_t PIECE_SIZE = 100'003;
    std::string flood(FLOOD_SIZE, '\0');
    // The pattern repeats every 1,280 bytes, and a piece of 100,003 is no multiple of that, so
    // neighbouring pieces that changed places would not compare equal.
    for (std::size_t index = 0; index < flood.size(); ++index)
        flood[index] = static_cast<char>(index * 7 / 5);
    std::atomic<bool> isWritten = false;
    platform.network().setPeerIdleCheck([&] { return isWritten.load(); });
    // Needs its own thread, since the write blocks until the client has read most of the flood. It
    // is declared after what it uses, so it is joined before those go.
    const std::jthread server([&] {
        peer.write(flood);
        peer.hangUp();
        isWritten = true;
    });

    // Posted calls run between two polls of the sockets, so each one ends the data of one turn.
    std::string arrived;
    std::size_t counted = 0;
    std::size_t inThisTurn = 0;
    std::size_t mostInATurn = 0;
    const auto noteTurn = [&](std::size_t count) {
        // Only the first delivery of a turn posts the reset. Later ones in the same turn add to
        // the sum, so two of 60,000 bytes count as 120,000.
        if (inThisTurn == 0)
            loop.post({owner, [&] { inThisTurn = 0; }});
        inThisTurn += count;
        mostInATurn = std::max(mostInATurn, inThisTurn);
    };
    client->received.add(owner, [&](ByteView bytes) {
        noteTurn(bytes.size());
        arrived += asText(bytes);
    });
    const auto watch = std::make_shared<Chunker::Watch>();
    std::size_t mostFilledAhead = 0;
    client->arrived.add(owner, [&](std::size_t count, std::size_t pieces) {
        noteTurn(count);
        counted += count;
        // The report names the pieces that are complete but not yet handed out. With 250,000 bytes
        // counted and one piece of 100,003 appended, that is 2 - 1 = 1.
        EXPECT_EQ(pieces, counted / PIECE_SIZE - arrived.size() / PIECE_SIZE);
        // What the network's thread has read beyond what this thread has been told.
        mostFilledAhead = std::max(mostFilledAhead, watch->filled - counted);
    });
    client->cut.add(owner, [&](CutPiece& piece) {
        EXPECT_EQ(piece.position, arrived.size());
        // The report that counts a piece's last byte must come before the piece itself.
        EXPECT_LE(piece.position + piece.size, counted) << "after the bytes that end it";
        arrived.append(piece.bytes.data() + piece.start, piece.size);
    });
    const bool isCut = GetParam();
    client->connect("127.0.0.1", peer.port, isCut ? std::make_unique<Chunker>(PIECE_SIZE, watch) : nullptr);
    loop.runUntil([&] { return !log.empty() && log.back() == "closed"; }, 60'000);
    EXPECT_EQ(log.front(), "connected");
    EXPECT_LE(mostInATurn, MOST_HELD);
    if (isCut) {
        EXPECT_EQ(counted, FLOOD_SIZE);
        EXPECT_NE(watch->cuttingThread.load(), std::this_thread::get_id());
        // The flood is no whole number of pieces: 167 of them make 16,700,501 bytes, and the
        // remaining 76,715 are still with the cutter after the close.
        arrived += client->unread();
        // Reading stops while about as much waits to be told.
        EXPECT_LE(mostFilledAhead, MOST_HELD + (64 << 10));
    }
    // Compared inside EXPECT_TRUE so that a failure prints the size and not two strings of 16 MiB.
    EXPECT_TRUE(arrived == flood) << arrived.size();
}

INSTANTIATE_TEST_SUITE_P(AsItComesOrCutWhereItIsRead, FloodTest, testing::Bool());

TEST_F(SocketTest, APausedSocketHoldsItsNewsAndReadsLittleAheadUntilResumed)
{
    // More than the system's buffers on both sides hold.
    constexpr std::size_t FLOOD_SIZE = 32 << 20;
    std::atomic<bool> isWritten = false;
    const std::jthread server([&] {
        peer.write(std::string(FLOOD_SIZE, 'x'));
        peer.hangUp();
        isWritten = true;
    });
    const auto watch = std::make_shared<Chunker::Watch>();
    std::size_t counted = 0;
    // From the first report on the peer counts as idle although its write still blocks, so virtual
    // time can pass during the pause.
    platform.network().setPeerIdleCheck([&] { return counted > 0; });
    client->arrived.add(owner, [&](std::size_t count, std::size_t) {
        counted += count;
        // Pausing from within the report means that the count must stay where it is from here on.
        client->pause();
    });
    client->connect("127.0.0.1", peer.port, std::make_unique<Chunker>(64 << 10, watch));
    loop.runUntil([&] { return counted > 0; });
    const std::size_t heard = counted;
    // Reading ahead happens on the network's thread, so this waits up to a second of real time
    // without turning the loop.
    for (int wait = 0; wait < 100 && watch->filled < heard + (1 << 20); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    loop.runFor(1000);
    EXPECT_EQ(counted, heard) << "nothing told while paused";
    // Reading stops after the allowance, the system's buffers fill up, and the peer's write cannot
    // return.
    EXPECT_FALSE(isWritten) << "the peer waits";
    EXPECT_LE(watch->filled, heard + (1 << 20) + (64 << 10));
    EXPECT_GE(watch->filled, heard + (1 << 20)) << "but a megabyte is read ahead";

    // The first listener would pause the socket again at the next report, so it is replaced before
    // resuming.
    client->arrived.remove(owner);
    client->arrived.add(owner, [&](std::size_t count, std::size_t) { counted += count; });
    platform.network().setPeerIdleCheck([&] { return isWritten.load(); });
    client->resume();
    loop.runUntil([&] { return !log.empty() && log.back() == "closed"; }, 60'000);
    EXPECT_EQ(counted, FLOOD_SIZE);
    // No bytes appear in the log, since a socket with a cutter tells its data through `arrived`
    // and `cut` and not through `received`.
    EXPECT_THAT(log, ElementsAre("connected", "closed")) << "its end after all its data";
}

TEST_F(SocketTest, ClosedWhileItReadsItTellsNothingMoreAndItsCutterGoesOnTheNetworksThread)
{
    const auto watch = std::make_shared<Chunker::Watch>();
    std::atomic<bool> isOver = false;
    const std::jthread server([&] {
        // Keeps sending after the client has closed. Those writes fail and return, and the thread
        // goes on until `isOver` is set.
        while (!isOver) {
            peer.write(std::string(4096, 'x'));
            std::this_thread::yield();
        }
        peer.hangUp();
    });
    // Virtual time stands still while the connection is open.
    platform.network().setPeerIdleCheck([] { return false; });
    int told = 0;
    client->arrived.add(owner, [&](std::size_t, std::size_t) {
        if (++told >= 3)
            client->close();
    });
    client->cut.add(owner, [&](CutPiece&) { ++told; });
    client->connect("127.0.0.1", peer.port, std::make_unique<Chunker>(10'000, watch));
    EXPECT_TRUE(loop.runUntil([&] { return told >= 3; }));
    const int toldWhenClosed = told;
    // The cutter is let go on the network's thread, which needs real time and no turn of the loop.
    for (int wait = 0; wait < 1000 && !watch->isGone; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Gives anything still queued for the closed socket a chance to be told, which the unchanged
    // count then rules out.
    loop.runFor(100);
    // Must be set before the test ends, or joining the server's thread would never return.
    isOver = true;
    EXPECT_TRUE(watch->isGone);
    EXPECT_EQ(watch->goneOnThread.load(), watch->cuttingThread.load());
    EXPECT_EQ(told, toldWhenClosed);
    // Closing it oneself is not told as "closed".
    EXPECT_THAT(log, ElementsAre("connected"));
    EXPECT_FALSE(client->isOpen());
}

TEST_F(SocketTest, VirtualTimeWaitsForASlowPeerButNotForAnIdleOne)
{
    std::atomic<bool> isIdle = false;
    platform.network().setPeerIdleCheck([&] { return isIdle.load(); });
    // An hour of patience cannot run out here, so the idle check is what decides when virtual time
    // moves.
    platform.network().setPatience(std::chrono::hours(1));
    const std::jthread server([&] {
        peer.readUntil("?");
        std::this_thread::sleep_for(A_SLOW_MOMENT);
        peer.write("reply");
        // Set after the write, so the reply is already under way when the peer first counts as
        // idle.
        isIdle = true;
    });

    client->connect("127.0.0.1", peer.port);
    client->write(asBytes("?"));
    // Goes to a peer that is idle and will not answer, so it must not keep the clock from reaching
    // the time-out.
    setTimeout(owner, 1, [&] { client->write(asBytes("never answered")); });
    setTimeout(owner, 10'000, note("time-out"));
    loop.runFor(10'000);
    // The reply takes 40 ms of real time and the time-out 10,000 of virtual time, yet the reply
    // comes first because the clock waited for it.
    EXPECT_THAT(log, ElementsAre("connected", "reply", "time-out"));
}

TEST_F(SocketTest, VirtualTimeWaitsForWhatThePeerWroteJustBeforeItFellIdle)
{
    constexpr int ROUNDS = 200;
    std::atomic<int> asked = 0;
    std::atomic<int> answered = 0;
    // Idle when each question has its answer. `asked` rises before the question is written and
    // `answered` only after the reply is, so the check never says idle with a question open or a
    // reply unsent.
    platform.network().setPeerIdleCheck([&] { return answered == asked; });
    platform.network().setPatience(std::chrono::hours(1));
    const std::jthread server([&] {
        for (int round = 0; round < ROUNDS; ++round) {
            peer.readUntil("?");
            peer.write("!");
            ++answered;
        }
    });

    client->connect("127.0.0.1", peer.port);
    std::vector<std::string> expected{"connected"};
    for (int round = 0; round < ROUNDS; ++round) {
        ++asked;
        client->write(asBytes("?"));
        // Due almost at once, so it overtakes the reply if the clock moves on the idle check alone
        // without looking at the socket again. Many rounds are needed because this depends on how
        // the threads happen to meet.
        setTimeout(owner, 1, note("tick"));
        expected.insert(expected.end(), {"!", "tick"});
        loop.runUntil([&] { return log.size() >= expected.size(); });
    }
    EXPECT_EQ(log, expected);
}

class HttpTest : public PlatformFixture {
protected:
    /// Answers the request that ends so, then hangs up.
    void answer(std::string reply, std::string requestEnding = "\r\n\r\n")
    {
        // The texts are copied because the thread outlives this call. Assigning to `server` also
        // joins an earlier thread, so that one must be able to finish by then.
        server = std::jthread([=, this] {
            heard = peer.readUntil(requestEnding);
            std::this_thread::sleep_for(A_SLOW_MOMENT);
            peer.write(reply);
            peer.hangUp();
        });
    }

    HttpResponse fetch(HttpRequest request)
    {
        std::optional<HttpResponse> result;
        platform.http().send(std::move(request), owner, [&](const HttpResponse& response) { result = response; });
        // The response may only come from the loop, never from inside send.
        EXPECT_FALSE(result);
        loop.runUntil([&] { return result.has_value(); });
        // Joins the peer's thread, so `heard` can be read afterwards without a race.
        server = {};
        return result.value();
    }

    Peer peer;
    std::string url = "http://127.0.0.1:" + std::to_string(peer.port) + "/file";
    std::string heard;
    // Declared last so that it is joined first, while the peer and `heard` that it uses still
    // exist.
    std::jthread server;
};

TEST_F(HttpTest, PostsWithHeadersInNoVirtualTime)
{
    // The body follows the blank line, so the peer has to read up to "{}" to hear the whole
    // request.
    answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", "{}");
    const auto response = fetch({.url = url, .method = HttpMethod::Post, .headers = {{"X-Key", "7"}}, .body = "{}"});
    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.body, "ok");
    EXPECT_THAT(heard, testing::AllOf(testing::StartsWith("POST /file"), HasSubstr("X-Key: 7\r\n")));
    // The peer slept for 40 ms, but the clock stood still while its answer was awaited.
    EXPECT_EQ(loop.now(), 0);
}

TEST_F(HttpTest, StreamsWithProgressAndFailsWhenTheBodyCannotBeKept)
{
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n" + std::string(1'000'000, 'x');
    std::size_t streamed = 0;
    int ends = 0;
    std::pair<std::uint64_t, std::uint64_t> progress;
    HttpRequest request{.url = url};
    request.progress = {owner, [&](std::uint64_t loaded, std::uint64_t total) { progress = {loaded, total}; }};
    request.data = [&](ByteView bytes) {
        streamed += bytes.size();
        // An empty piece marks the end of a body that came whole.
        ends += bytes.empty() ? 1 : 0;
        return true;
    };
    answer(reply);
    EXPECT_EQ(fetch(request).body, "");
    EXPECT_EQ(streamed, 1'000'000U);
    EXPECT_EQ(ends, 1) << "told once that the body is whole";
    EXPECT_EQ(progress, std::pair(1'000'000UL, 1'000'000UL));

    // One reply stops after 3 of its 9 bytes and the other is complete but an error. The sink must
    // not be told that either body is whole.
    for (const char* notWhole :
         {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"}) {
        answer(notWhole);
        ends = 0;
        EXPECT_FALSE(fetch(request).ok());
        EXPECT_EQ(ends, 0) << notWhole;
    }
    answer("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    EXPECT_TRUE(fetch(request).ok());
    EXPECT_EQ(ends, 1) << "an empty body is whole at once";

    // What the sink throws ends the request and becomes the response's error.
    request.data = [](ByteView) -> bool { throw std::runtime_error("disk full"); };
    answer("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx");
    EXPECT_EQ(fetch(request).error, "disk full");
}

TEST_F(HttpTest, NoFailurePassesForSuccess)
{
    for (const char* reply :
         {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut",
          "HTTP/1.1 302 Found\r\nLocation: file:///dev/null\r\n\r\n", ""}) {
        answer(reply);
        EXPECT_FALSE(fetch({.url = url}).ok()) << reply;
    }
    // A file address is refused both as the target of a redirect and when asked for directly. No
    // answer is prepared for these last two, as they fail before anything reaches the peer.
    EXPECT_THAT(fetch({.url = "file:///dev/null"}).error, HasSubstr("not supported"));
    // The line break in the value would otherwise add a header "C: d" of its own.
    EXPECT_THAT(fetch({.url = url, .headers = {{"A", "b\r\nC: d"}}}).error, HasSubstr("cannot be made"));
}

TEST_F(HttpTest, SilenceTimesOutAndACancelledRequestIsNotHeard)
{
    platform.network().setPatience(std::chrono::milliseconds(1));
    // Its 100 ms would run out long before the 5000 of the next request, so it would be heard if
    // cancelling did not silence it.
    platform.http().send({.url = url, .idleTimeout = 100}, owner, note("cancelled")).cancel();
    EXPECT_THAT(fetch({.url = url, .idleTimeout = 5000}).error, HasSubstr("timed out"));
    EXPECT_NEAR(loop.now(), 5000, Loop::FRAME_DURATION + 1);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(HttpTest, ABodyOverTheLimitFailsTheRequest)
{
    const std::string endless(1 << 20, 'x');
    // The first reply announces one byte too many. The others give no length, so the excess only
    // shows while the 1,048,576 bytes are counted.
    for (const std::string& reply : {"HTTP/1.1 200 OK\r\nContent-Length: 1000001\r\n\r\n" + endless,
                                     "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + endless,
                                     "HTTP/1.1 500 Oops\r\nConnection: close\r\n\r\n" + endless}) {
        for (const bool isStreamed : {false, true}) {
            HttpRequest request{.url = url, .sizeLimit = 1'000'000};
            std::size_t streamed = 0;
            if (isStreamed)
                request.data = [&](ByteView bytes) {
                    streamed += bytes.size();
                    return true;
                };
            answer(reply);
            const auto response = fetch(request);
            EXPECT_THAT(response.error, HasSubstr("larger than 1000000 bytes")) << reply.substr(0, 40);
            // The body is either kept or streamed, so the sum covers both: nothing beyond the
            // limit is passed on.
            EXPECT_LE(response.body.size() + streamed, 1'000'000U);
        }
    }
    answer("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n" + endless.substr(0, 1'000'000));
    EXPECT_TRUE(fetch({.url = url, .sizeLimit = 1'000'000}).ok()) << "exactly the limit is allowed";
}

// Held by the game thread before the body comes, then by the sink once it has a megabyte; let go by the game thread.
TEST_F(HttpTest, AHeldBodyIsReadNoFurtherAndItsWaitIsNotSilence)
{
    answer("HTTP/1.1 200 OK\r\nContent-Length: 4000000\r\n\r\n" + std::string(4'000'000, 'x'));
    std::atomic<std::size_t> streamed = 0;
    std::atomic<bool> isLetGo = false;
    HttpRequest request{.url = url, .idleTimeout = 1000};
    // Returning false holds the call, but the piece just given still counts as taken. That is why
    // the total at the end is exactly 4,000,000.
    request.data = [&](ByteView bytes) { return (streamed += bytes.size()) < 1'000'000 || isLetGo; };
    std::optional<HttpResponse> result;
    HttpCall call =
        platform.http().send(std::move(request), owner, [&](const HttpResponse& response) { result = response; });
    call.hold(true);

    // Five times the idle timeout, which would fail the request if a hold counted as silence.
    loop.runFor(5000);
    EXPECT_FALSE(result);
    EXPECT_EQ(streamed, 0U);
    EXPECT_TRUE(call.isHeld());
    call.hold(false);
    loop.runUntil([&] { return streamed >= 1'000'000 && call.isHeld(); });
    loop.runFor(5000);
    EXPECT_FALSE(result);
    EXPECT_LT(streamed, 1'100'000U);

    // Set before the hold is lifted, or the next piece would make the sink hold the call again.
    isLetGo = true;
    call.hold(false);
    loop.runUntil([&] { return result.has_value(); });
    server = {};
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok()) << result->error;
    EXPECT_EQ(streamed, 4'000'000U);
}

TEST_F(HttpTest, ABodyThatTricklesIsGivenUpAtTheDeadline)
{
    std::atomic<bool> isGivenUp = false;
    server = std::jthread([&] {
        peer.readUntil("\r\n\r\n");
        peer.write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
        // A byte every 5 ms keeps the idle timeout of 1000 from running out, so only the deadline
        // can end this.
        while (!isGivenUp) {
            peer.write("x");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        peer.hangUp();
    });
    std::optional<HttpResponse> result;
    platform.http().send({.url = url, .idleTimeout = 1000, .deadline = 300}, owner,
                         [&](const HttpResponse& response) { result = response; });
    loop.runUntil([&] { return result.has_value(); });
    // The peer's thread loops until this is set, so it has to come before the join.
    isGivenUp = true;
    server = {};
    EXPECT_THAT(result.value().error, HasSubstr("took too long"));
}

// Curl judges the floor on real time, over a window of a second here, so the crawl costs a few seconds of it.
TEST_F(HttpTest, ABodyThatCrawlsUnderItsFloorFailsButAHeldOneIsNotJudged)
{
    HttpClient judge(loop, platform.network(), std::chrono::seconds(1));
    const auto start = std::chrono::steady_clock::now();
    std::atomic<bool> isGivenUp = false;
    server = std::jthread([&] {
        peer.readUntil("\r\n\r\n");
        peer.write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
        while (!isGivenUp) {
            // 16 bytes every 200 ms are about 80 a second, at which the body would take over
            // twenty minutes.
            peer.write(std::string(16, 'x'));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        peer.hangUp();
    });
    std::optional<HttpResponse> result;
    // Without a deadline, only the floor can give up on this body.
    judge.send({.url = url, .deadline = std::numeric_limits<double>::infinity()}, owner,
               [&](const HttpResponse& response) { result = response; });
    // Virtual time stands still while the bytes come, so only real time can tell a crawl that never ends.
    loop.runUntil([&] { return result || std::chrono::steady_clock::now() - start > std::chrono::seconds(15); });
    isGivenUp = true;
    server = {};
    ASSERT_TRUE(result) << "still crawling after 15 s";
    EXPECT_THAT(result->error, HasSubstr("too slow"));

    // Held for longer than the window, as a film is while its player has enough read ahead.
    answer("HTTP/1.1 200 OK\r\nContent-Length: 4000000\r\n\r\n" + std::string(4'000'000, 'x'));
    std::atomic<std::size_t> streamed = 0;
    std::atomic<bool> isLetGo = false;
    HttpRequest request{.url = url, .deadline = std::numeric_limits<double>::infinity()};
    request.data = [&](ByteView bytes) { return (streamed += bytes.size()) < 1'000'000 || isLetGo; };
    result.reset();
    HttpCall call = judge.send(std::move(request), owner, [&](const HttpResponse& response) { result = response; });
    loop.runUntil([&] { return call.isHeld(); });
    // Well past the one-second window in real time, so a hold that was judged as a crawl would
    // have failed by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));
    loop.settle();
    EXPECT_FALSE(result);
    isLetGo = true;
    call.hold(false);
    loop.runUntil([&] { return result.has_value(); });
    server = {};
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok()) << result->error;
    EXPECT_EQ(streamed, 4'000'000U);
}

/// A body of 4 MB whose sink takes each piece slowly, on the client's thread.
class SlowSinkTest : public HttpTest {
protected:
    SlowSinkTest() { answer("HTTP/1.1 200 OK\r\nContent-Length: 4000000\r\n\r\n" + std::string(4'000'000, 'x')); }

    HttpCall sendSlowly(Owner& requester)
    {
        HttpRequest request{.url = url, .progress = {requester, note("progress")}};
        // Once this function returns, only the sink keeps the witness alive. Its destructor
        // therefore records the thread on which the sink was destroyed, and the weak pointer shows
        // that it happened.
        auto held = std::make_shared<Witness>(releasedBy);
        witness = held;
        request.data = [this, held](ByteView) {
            isTaking = true;
            ++pieces;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            isTaking = false;
            return true;
        };
        return platform.http().send(std::move(request), requester, note("done"));
    }

    void awaitAPieceUnderWay()
    {
        // Waits without turning the loop, so nothing is added to the log meanwhile. It returns
        // nothing because a fatal assertion needs a void function.
        for (int wait = 0; !isTaking && wait < 10'000; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(isTaking);
    }

    /// Says where the sink that holds it was let go.
    struct Witness {
        std::atomic<std::thread::id>& releasedBy;
        ~Witness() { releasedBy = std::this_thread::get_id(); }
    };

    bool isLetGoHere() const { return witness.expired() && releasedBy.load() == std::this_thread::get_id(); }

    std::atomic<bool> isTaking = false;
    std::atomic<int> pieces = 0;
    std::atomic<std::thread::id> releasedBy;
    std::weak_ptr<Witness> witness;
};

TEST_F(SlowSinkTest, ACancelWaitsForThePieceUnderWayAndNothingMoreIsHeard)
{
    HttpCall call = sendSlowly(owner);
    awaitAPieceUnderWay();
    const std::size_t heard = log.size();
    call.cancel();
    // The piece takes 20 ms and was under way, so the flag can only be down if cancel waited for
    // its end. The sink is then destroyed on the calling thread.
    EXPECT_FALSE(isTaking);
    EXPECT_TRUE(isLetGoHere());
    const int taken = pieces;
    loop.runFor(1000);
    // Time for two more pieces, should the sink still be fed.
    std::this_thread::sleep_for(A_SLOW_MOMENT);
    loop.settle();
    EXPECT_EQ(pieces, taken);
    EXPECT_EQ(log.size(), heard);
}

TEST_F(SlowSinkTest, ARequestWhoseOwnerGoesIsLetGoAtTheNextTurn)
{
    auto requester = std::make_unique<Scope>();
    // The returned call is dropped, which does not cancel the request; only the owner's end does.
    sendSlowly(*requester);
    awaitAPieceUnderWay();
    const std::size_t heard = log.size();
    requester.reset();
    // One frame is enough for the loop to notice that the owner is gone, wait for the piece and
    // destroy the sink on this thread.
    loop.runFor(Loop::FRAME_DURATION);
    EXPECT_FALSE(isTaking);
    EXPECT_TRUE(isLetGoHere());
    const int taken = pieces;
    std::this_thread::sleep_for(A_SLOW_MOMENT);
    loop.runFor(1000);
    EXPECT_EQ(pieces, taken);
    EXPECT_EQ(log.size(), heard);
}

} // namespace tarrowind
