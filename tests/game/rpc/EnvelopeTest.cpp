/*
 * Tests the framing of requests and replies, and the reader that matches replies to requests.
 * Bytes go through a ReplyCutter, which yields whole frames; the reader is told how many bytes and
 * frames arrived, and then takes the frames one at a time. A frame taken as the awaited answer is
 * decoded on a worker, and its result comes back through the loop, so a test has to run the loop
 * before it looks at replies or errors. HeldWorkers blocks the workers to stretch the time between
 * the two.
 */
#include "game/rpc/AuditChangeCommand.h"
#include "game/rpc/socket/ReplyCutter.h"
#include "game/rpc/socket/SocketGatewayClientEncoder.h"
#include "game/rpc/socket/SocketReader.h"
#include "platform/Platform.h"
#include "platform/Timers.h"
#include "platform/Workers.h"
#include "support/Hex.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <latch>
#include <thread>

namespace tarrowind {
namespace {

using testing::ElementsAre;

TEST(Envelope, ARequestFrameHasTheBytesThatTheServerExpects)
{
    const proto::BaseReq body{.type = proto::ReqRepType::SyncPlayer,
                              .reqSyncPlayer = proto::ReqSyncPlayer{.langId = "en"}};

    // The leading length counts itself: 0x21 is 33, made of 4 bytes for that length, 4 + 5 for the
    // first part, 4 + 6 for the second and 10 for the body. The body has no length of its own and
    // runs to the end of the frame.
    EXPECT_EQ(SocketGatewayClientEncoder::encode({"1.0"}, {}, proto::encode(body)),
              fromHex("00 00 00 21  00 00 00 05  0A 03 31 2E 30  00 00 00 06  0A 00 12 00 18 00 "
                      "08 CD 08 A2 1F 04 12 02 65 6E"));
}

// Its length 0x1B is 27: 4 + (4 + 3) + (4 + 3) + 9 bytes of body. MAINTENANCE stops after its
// first part, 4 + (4 + 3) = 11, so it decodes to a reply without header or body.
const std::string SUCCESS = fromHex("00 00 00 1B  00 00 00 03  08 C8 01  00 00 00 03  08 C8 01 "
                                    "08 01 18 80 80 C1 B5 F4 29");
const std::string MAINTENANCE = fromHex("00 00 00 0B  00 00 00 03  08 F7 03");

/// A reader that notes what it hears, on a platform of its own, told of frames as a connection tells of them.
struct Reading : testing::Test {
    explicit Reading(TimeMode timeMode = TimeMode::Virtual) : platform(Settings{.timeMode = timeMode}) {}

    std::unique_ptr<SocketReader> makeReader()
    {
        return std::make_unique<SocketReader>(
            Callback<SocketResponse&>{owner, [this](SocketResponse& reply) { replies.push_back(std::move(reply)); }},
            Callback<std::string>{owner, [this](const std::string& error) { errors.push_back(error); }});
    }

    /// The bytes read and cut, their count told, and the frames that end in them kept to be told next.
    void append(std::string_view bytes)
    {
        bytes.copy(reinterpret_cast<char*>(cutter.room(bytes.size()).data()), bytes.size());
        cutter.fill(bytes.size());
        // Counts only the frames completed by these bytes. A frame whose end has not come stays in
        // the cutter and is counted by the append that completes it.
        std::size_t pieces = 0;
        for (auto piece = cutter.next(); piece; piece = cutter.next(), ++pieces)
            ahead.push_back(std::move(*piece));
        reader->arrive(bytes.size(), pieces);
    }

    /// Tells the frames kept, up to the answer, as a client that holds the connection for its answer does.
    bool readData()
    {
        while (!ahead.empty()) {
            CutPiece piece = std::move(ahead.front());
            ahead.pop_front();
            // Stops at the frame that the reader takes as its answer. The frames behind it stay in
            // the queue for the next call.
            if (reader->take(piece))
                return true;
        }
        return false;
    }

    Platform platform;
    Scope owner;
    std::vector<SocketResponse> replies;
    std::vector<std::string> errors;
    // Has to stand below owner, replies and errors, which its callbacks use: it is built after
    // them and destroyed before them.
    std::unique_ptr<SocketReader> reader = makeReader();
    ReplyCutter cutter{100, 100};
    std::deque<CutPiece> ahead;
};

TEST_F(Reading, OnlyTheFirstFrameAfterARequestIsItsReply)
{
    append(MAINTENANCE + MAINTENANCE.substr(0, 2));
    reader->awaitReply();
    append(MAINTENANCE.substr(2) + SUCCESS + MAINTENANCE + MAINTENANCE.substr(0, 1));

    ASSERT_TRUE(readData());
    // Taking the count also resets it, which is why the next check finds 1 and not 3.
    EXPECT_EQ(reader->takeUnaskedCount(), 2U) << "both frames that began before the request";
    EXPECT_TRUE(replies.empty()) << "decoded later, from the loop";
    platform.loop().settle();
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_EQ(replies[0].proxyResp.status, proto::ProxyStatus::PROXY_OK);
    EXPECT_EQ(replies[0].serverHeaderResp->status, proto::ServerStatus::SERVER_OK);
    EXPECT_EQ(replies[0].serverResp->type, proto::ReqRepType::AuditChange);

    EXPECT_FALSE(readData());
    EXPECT_EQ(reader->takeUnaskedCount(), 1U) << "the one after the reply";
    EXPECT_EQ(reader->unreadCount(), 1U);

    reader->awaitReply();
    // Completes the frame of which one byte came before the request. It therefore counts as
    // unasked, and the whole frame after it is the reply.
    append(MAINTENANCE.substr(1) + MAINTENANCE);
    ASSERT_TRUE(readData());
    platform.loop().settle();
    ASSERT_EQ(replies.size(), 2U);
    EXPECT_EQ(replies[1].proxyResp.status, proto::ProxyStatus::PROXY_SERVER_UNDER_MAINTENANCE);
    EXPECT_FALSE(replies[1].serverHeaderResp || replies[1].serverResp);
    EXPECT_EQ(reader->takeUnaskedCount(), 1U);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Reading, AnAnswerThatDoesNotDecodeIsToldAsAnErrorAndOneThatIsNoLongerAwaitedIsNot)
{
    reader->awaitReply();
    append(proto::encodeFrame({fromHex("08 01 08 01")}));
    ASSERT_TRUE(readData());
    platform.loop().settle();
    EXPECT_THAT(errors, ElementsAre("Bad data format: ProxyResp.status cannot be set twice."));

    // A request written while the answer to the one before decodes makes that answer no one's.
    reader->awaitReply();
    append(SUCCESS);
    ASSERT_TRUE(readData());
    // Asks anew before the loop has run, so the decoded answer reaches a reader that already waits
    // for another. It is dropped without reaching either callback.
    reader->awaitReply();
    platform.loop().settle();
    EXPECT_TRUE(replies.empty());
    EXPECT_FALSE(reader->isDecoding());
}

/// Keeps every thread of the workers busy until released, as a machine does whose cores are all taken.
class HeldWorkers {
public:
    // Returns once every job has started. Until then a thread could still be free to decode, and a
    // test that relies on a blocked pool would pass or fail by chance.
    explicit HeldWorkers(Workers& workers)
    {
        for (int thread = 0; thread < POOL_SIZE; ++thread)
            workers.run(
                _owner,
                [state = _state] {
                    ++state->started;
                    state->gate.wait();
                },
                [] {});
        while (_state->started < POOL_SIZE)
            std::this_thread::yield();
    }
    HeldWorkers(const HeldWorkers&) = delete;
    ~HeldWorkers() { release(); }

    void release()
    {
        // The latch starts at 1 and must not be counted below zero, so a release by the test
        // followed by the one in the destructor counts down once.
        if (!std::exchange(_isReleased, true))
            _state->gate.count_down();
    }

private:
    // Must match the number of worker threads. With fewer threads the constructor would wait
    // forever for the fourth start; with more, one would stay free to decode.
    static constexpr int POOL_SIZE = 4;

    struct State {
        std::atomic<int> started = 0;
        std::latch gate{1};
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
    Scope _owner;
    bool _isReleased = false;
};

struct ReadingOnRealTime : Reading {
    ReadingOnRealTime() : Reading(TimeMode::Real) {}

    // As a member of the derived fixture it goes before the platform in the base, so the gate is
    // open by the time the workers are torn down.
    HeldWorkers held{platform.workers()};
};

TEST_F(ReadingOnRealTime, TheGameGoesOnWhileItsAnswerDecodes)
{
    int ticks = 0;
    setInterval(owner, 1, [&] { ++ticks; });
    reader->awaitReply();
    append(SUCCESS);
    ASSERT_TRUE(readData());
    EXPECT_TRUE(reader->isDecoding());

    // Five ticks of a 1 ms interval show that the loop keeps turning while the decoding job waits
    // behind the blocked workers.
    EXPECT_TRUE(platform.loop().runUntil([&] { return ticks >= 5; }));
    EXPECT_TRUE(replies.empty()) << "no worker was free";
    held.release();
    EXPECT_TRUE(platform.loop().runUntil([&] { return !replies.empty(); }));
    EXPECT_FALSE(reader->isDecoding());
}

TEST_F(ReadingOnRealTime, AReaderThatGoesWhileItsAnswerDecodesIsNeverTouched)
{
    reader->awaitReply();
    append(SUCCESS);
    ASSERT_TRUE(readData());
    // The decoding job is still queued here. When it finishes, its result has no reader to go to,
    // and neither callback may run.
    reader = nullptr;
    held.release();
    platform.loop().settle();

    EXPECT_TRUE(replies.empty());
    EXPECT_TRUE(errors.empty());
}

TEST(Envelope, ABatchNamesItsKindsForTheLog)
{
    // The first two records set a part and no type, and are named after the part. The third sets a
    // type but no part, and is printed as Unknown with a number.
    const auto batch = make<AuditChangeCommand>(std::vector<AuditRecord>{
        {{.setCookieAuditChange = proto::SetCookieAuditChange{}}},
        {{.registerForPush = proto::RegisterForPush{}}},
        {{.type = proto::AuditChangeType::SetCookie}},
    });

    EXPECT_EQ(batch->toString(), "AuditChangeCommand (SetCookie, RegisterForPush, Unknown (108))");
}

} // namespace
} // namespace tarrowind
