/*
 * Drives RequestManager from end to end: commands go through the real socket client to scripted
 * servers on local ports, and the tests check what was sent, which callbacks ran and which popup
 * appeared. Link bundles game, servers and recorded popups, and its helpers run the loop after
 * each action so that the effects are there to check. Waits run on the game loop's time, so
 * minutes of silence can be played through. Two patterns recur: login and sync requests are
 * retried and keep the queue, while other requests, when refused, drop it and offer a reload.
 */
#include "base/Numbers.h"
#include "devserver/DevServer.h"
#include "game/clocks/GameClock.h"
#include "game/core/Constants.h"
#include "game/model/ArtModel.h"
#include "game/model/audits/CookieAudits.h"
#include "game/model/audits/PlayerAudits.h"
#include "game/model/player/AccountManager.h"
#include "game/rpc/AbstractRpcCommand.h"
#include "game/rpc/RequestManager.h"
#include "game/rpc/RequestSession.h"
#include "game/rpc/RpcPopups.h"
#include "game/rpc/ScriptedServer.h"
#include "game/rpc/socket/SocketClient.h"
#include "game/tasks/BatchCommand.h"
#include "game/tasks/GenericTasks.h"
#include "game/utils/AnimationClockController.h"
#include "platform/Lifecycle.h"
#include "platform/net/Network.h"
#include "support/GameFixture.h"
#include "support/Hex.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarrowind {
namespace {

using proto::ProxyStatus;
using proto::ReqRepType;
using proto::ServerStatus;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// Sends a request of any type with the default body. Its class name is what the expected log lines
// contain, whichever type it carries.
class BareCommand final : public AbstractRpcCommand {
public:
    explicit BareCommand(ReqRepType type) : _type(type) {}
    ReqRepType requestType() const override { return _type; }

private:
    ReqRepType _type;
};

/// One whose body cannot be made.
class UnbuildableCommand final : public AbstractRpcCommand {
public:
    ReqRepType requestType() const override { return ReqRepType::LangChange; }
    // Throws when the request is about to be written and not when it is queued, so the failure can
    // strike in the middle of handling another reply.
    proto::BaseReq buildReq() const override { throw std::runtime_error("no body"); }
};

/// Notes each popup as "kind: title / message".
struct RecordedPopups final : RpcPopups {
    void showErrorPopup(const ErrorNotice& notice, Callback<> onClosed) override
    {
        shown.push_back("retry: " + notice.title + " / " + notice.message);
        // Kept so that a test can press Retry later, and more than once. The reload and upgrade
        // popups leave it untouched.
        close = onClosed;
    }
    void showRpcErrorPopup(const ErrorNotice& notice) override
    {
        shown.push_back("reload: " + notice.title + " / " + notice.message);
    }
    void showVersionUpgradePopup() override { shown.emplace_back("upgrade"); }

    std::vector<std::string> shown;
    Callback<> close;
};

constexpr std::int64_t REPLY_TIME = 1'700'000'000'000;
constexpr char NO_INTERNET[] = "retry: No connection. / Please check if you have internet connection and try again.";

// Leaves out what is not given: without a header that part is absent, and without a body the body
// is empty. Some refusals differ in just this.
std::string replyFrame(const proto::ProxyResp& proxy, const std::optional<proto::ServerHeaderResp>& header = {},
                       const std::optional<proto::BaseResp>& body = {})
{
    return proto::encodeFrame({proto::encode(proxy), header ? std::optional(proto::encode(*header)) : std::nullopt,
                               body ? proto::encode(*body) : ""});
}

// Carries the parts for a login, a sync and an account reset together, so the same bytes are a
// complete answer to whichever of them is in flight. A reply that lacks the part for its request's
// type is refused as incomplete.
std::string successFrame(std::int64_t serverTime = REPLY_TIME)
{
    proto::BaseResp body{.serverTime = serverTime};
    body.respAllInOneLogin.emplace().cinta = "theSecretKey";
    body.respSyncPlayer.emplace().playerState.emplace();
    body.respAccountReset.emplace();
    return replyFrame({ProxyStatus::PROXY_OK}, {{ServerStatus::SERVER_OK}}, body);
}

/// A client with two ports to choose from.
struct Link : Owner {
    explicit Link(const Settings& settings = {}) : game(settings)
    {
        Constants::setEnvironment("test", "127.0.0.1");
        Constants::serverPorts() = {server.port(), spare.port()};
        // Starts the clock far from REPLY_TIME, so a test can tell by the time alone whether a
        // reply has already set it.
        GameClock::instance().syncWithServerTime(1000);
        game.platform.network().setPeerIdleCheck([this] {
            server.pump();
            spare.pump();
            return true;
        });
        // Hands the popups over to the manager. The raw pointer stays behind only to read what was
        // shown and to press Retry.
        RequestManager::instance().setPopups(std::unique_ptr<RpcPopups>(popups));
    }

    void send(
        ReqRepType type, std::function<void()> onSuccess = [] {})
    {
        const auto command = make<BareCommand>(type);
        // Counts before it calls the test's own callback, so a callback that throws has been
        // counted as well.
        command->onSuccess = {*this, [this, onSuccess] {
                                  ++successes;
                                  onSuccess();
                              }};
        sendAndSettle(command);
    }

    void sendAndSettle(const std::shared_ptr<AbstractRpcCommand>& command)
    {
        // Overwrites the command's onDropped but leaves onSuccess alone, so commands with their
        // own success callback do not add to successes unless they do so themselves.
        command->onDropped = {*this, [this] { ++drops; }};
        RequestManager::instance().sendRequest(command);
        game.loop().settle();
    }

    void audit(int count = 1)
    {
        while (count-- > 0)
            RequestManager::instance().sendAuditChange(SetCookieAuditCommand("name", "value"));
        // Runs the loop once after the last change and not between them, so all of them are
        // gathered before anything else happens.
        game.loop().settle();
    }

    void reply(std::string_view bytes = successFrame())
    {
        // Writes to the first server only. A test whose request has moved to the other port writes
        // to spare itself.
        server.write(bytes);
        game.loop().settle();
    }

    void hangUp()
    {
        server.hangUp();
        game.loop().settle();
    }

    void closePopup()
    {
        popups->close();
        game.loop().settle();
    }

    void wait(double milliseconds) { game.loop().runFor(milliseconds); }

    std::vector<ReqRepType> sent() const
    {
        std::vector<ReqRepType> types;
        for (const auto& request : server.requests)
            types.push_back(request.body.type);
        return types;
    }

    // Requires that the newest request at the first server is an audit batch. The reference points
    // into the list of requests, so copy the changes before another request arrives.
    const proto::List<proto::BaseAuditChange>& lastBatch() const
    {
        return server.requests.back().body.reqAuditChange->auditChanges;
    }

    // Both servers are declared before the game and so outlive it, as the network's check captures
    // this object and pumps them.
    ScriptedServer server;
    ScriptedServer spare;
    GameFixture game;
    RecordedPopups* popups = new RecordedPopups;
    int successes = 0;
    int drops = 0;
};

struct Requests : testing::Test, Link {};

TEST_F(Requests, AReplyThatKeepsComingIsAwaitedUntilItsWholeTimeIsUp)
{
    game.errors.expect("request timeout for BareCommand");
    double timeInCallback = 0;
    send(ReqRepType::AccountReset, [&] { timeInCallback = GameClock::instance().serverTime(); });
    // Nine seconds between one byte and the next, and whole just before the time for the whole reply runs out.
    const std::string frame = successFrame();
    for (const char byte : frame.substr(0, 3)) {
        wait(9000);
        EXPECT_EQ(successes, 0);
        reply({&byte, 1});
    }
    // Three waits of 9 seconds have used 27,000 ms, so this one ends 100 ms before the limit for
    // the whole reply. The second round waits 501 ms past it, which covers the pause before the
    // repeat.
    wait(SocketClient::WHOLE_REPLY_TIME - 27'000 - 100);
    reply(frame.substr(3));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(timeInCallback, REPLY_TIME);
    EXPECT_EQ(server.requests.size(), 1U);

    // The same bytes a moment later are too late: the request goes again, and the answer to that is heard.
    send(ReqRepType::AccountReset);
    for (const char byte : frame.substr(0, 3)) {
        wait(9000);
        reply({&byte, 1});
    }
    wait(SocketClient::WHOLE_REPLY_TIME - 27'000 + 501);
    EXPECT_EQ(server.requests.size(), 3U);
    EXPECT_EQ(server.connections, 2);
    reply();
    EXPECT_EQ(successes, 2);
}

TEST_F(Requests, AReplyIsHeardBeforeTheEndOfTheConnectionThatBroughtIt)
{
    // The end comes while the reply decodes, and must neither lose it nor count as a lost reply.
    send(ReqRepType::AccountReset);
    // Written without running the loop, so that the reply and the end of the connection are both
    // waiting when hangUp settles.
    server.write(successFrame());
    hangUp();
    EXPECT_EQ(successes, 1);

    send(ReqRepType::LangChange);
    reply();
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(server.requests.size(), 2U);
    EXPECT_EQ(server.connections, 2);
}

TEST_F(Requests, LeaveOneAtATimeInOrderWithAFreshHeaderOnOneConnection)
{
    send(ReqRepType::AllInOneLogin, [] {
        AccountManager::instance().authenticationTicket = "ticket";
        ArtModel::artVersion() = "spring";
        RequestManager::instance().sendRequest(make<BareCommand>(ReqRepType::LangChange));
    });
    // Queued before the login's callback queues LangChange, so it leaves first. It was also queued
    // before the ticket existed, and still carries it: the header is made as the request leaves.
    send(ReqRepType::SyncPlayer);
    EXPECT_EQ(server.requests.size(), 1U);
    reply();
    EXPECT_EQ(server.requests.size(), 2U);
    reply();

    ASSERT_THAT(sent(), ElementsAre(ReqRepType::AllInOneLogin, ReqRepType::SyncPlayer, ReqRepType::LangChange));
    EXPECT_EQ(server.requests[0].proxy.clientVersion, "1.0.0");
    EXPECT_TRUE(server.requests[0].header == proto::ServerHeaderReq{});
    EXPECT_TRUE((server.requests[1].header == proto::ServerHeaderReq{"ticket", "spring"}));
    EXPECT_EQ(server.connections, 1);
}

TEST_F(Requests, AWaitingRequestIsAnnouncedOnceAsItFirstLeavesNotWhenQueuedOrRepeated)
{
    game.errors.allow("request timeout for BareCommand");
    send(ReqRepType::AccountReset);
    const auto waiting = make<BareCommand>(ReqRepType::LangChange);
    std::vector<double> announced;
    waiting->onFirstSend = {*this, [&] { announced.push_back(GameClock::instance().serverTime()); }};
    RequestManager::instance().sendRequest(waiting);
    wait(5000);
    EXPECT_THAT(announced, IsEmpty());

    reply();
    wait(3 * 10'500);

    // It left with the first reply and was repeated after each time-out, but is announced only the once.
    EXPECT_THAT(announced, ElementsAre(testing::DoubleNear(REPLY_TIME, 1)));
    EXPECT_GE(server.requests.size(), 3U);
}

TEST_F(Requests, ARequestWithdrawnAsItWouldLeaveIsNotSentAndTheNextOneGoes)
{
    send(ReqRepType::AccountReset);
    const auto withdrawn = make<BareCommand>(ReqRepType::LangChange);
    bool answered = false;
    withdrawn->onSuccess = {*this, [&] { answered = true; }};
    // Withdraws from inside the announcement, the last moment before the request is written. The
    // queue must then go straight on to SyncPlayer, or it would wait for an answer to something
    // never sent.
    withdrawn->onFirstSend = {*this, [&] { withdrawn->withdraw(); }};
    RequestManager::instance().sendRequest(withdrawn);
    send(ReqRepType::SyncPlayer);

    reply();
    EXPECT_THAT(sent(), ElementsAre(ReqRepType::AccountReset, ReqRepType::SyncPlayer));
    reply();
    EXPECT_FALSE(answered);
    EXPECT_TRUE(RequestManager::instance().isIdle());
}

TEST_F(Requests, ARequestWhoseJudgeIsGoneBeforeItLeavesIsNotSentAndOneThatIsOnlyAnnouncedIs)
{
    for (const bool isJudged : {true, false}) {
        SCOPED_TRACE(isJudged ? "judged" : "announced");
        server.requests.clear();
        send(ReqRepType::AccountReset);
        auto owner = make<Object>();
        const auto waiting = make<BareCommand>(ReqRepType::LangChange);
        // Bound to the separate owner, so the callback falls silent when that owner goes. With
        // isJudgedAsItLeaves a silent callback means the request is not sent; without it the
        // callback is mere news and the request leaves anyway.
        waiting->onFirstSend = {*owner, [] {}};
        waiting->isJudgedAsItLeaves = isJudged;
        sendAndSettle(waiting);
        send(ReqRepType::SyncPlayer);
        // As a reload stops the task that queued it.
        owner = nullptr;

        reply();
        if (!isJudged) {
            EXPECT_EQ(sent().back(), ReqRepType::LangChange);
            reply();
        }
        EXPECT_EQ(sent().back(), ReqRepType::SyncPlayer);
        reply();
        EXPECT_TRUE(RequestManager::instance().isIdle());
    }
}

TEST_F(Requests, ARequestRepeatedAfterItsReplyCameTooLateWasAppliedAtItsFirstArrival)
{
    game.errors.allow("request timeout for BareCommand");
    // The stored reply answers the repeat at the time of the repeat, or at its own when the server's clock has gone
    // back since.
    for (const int timeouts : {0, 1, 3}) {
        for (const bool atItsOwnTime : {false, true}) {
            SCOPED_TRACE(testing::Message() << timeouts << (atItsOwnTime ? " at its own time" : " at the repeat's"));
            // Each round moves the clock on by up to 31.5 seconds, so it is set back to REPLY_TIME
            // before the next.
            GameClock::instance().syncWithServerTime(REPLY_TIME);
            const auto command = make<BareCommand>(ReqRepType::LangChange);
            std::optional<double> applied;
            command->onSuccess = {*this,
                                  [&](const proto::BaseResp& body) { applied = command->serverTimeApplied(body); }};
            sendAndSettle(command);
            // One lost try takes 10.5 seconds, the time-out and the pause before the repeat. Three
            // of them put the answer 31,500 ms after the first send, yet the time applied must
            // still be REPLY_TIME.
            const double away = timeouts * 10'500.0;
            wait(away);
            reply(successFrame(REPLY_TIME + toInt64(atItsOwnTime ? 0 : away)));
            ASSERT_TRUE(applied);
            EXPECT_NEAR(*applied, REPLY_TIME, 1);
        }
    }
}

/// Balances that the test sets by hand.
struct CountedSession final : RequestSession {
    proto::ServerHeaderReq header() const override { return {}; }
    Balances balances() const override { return figures; }
    std::string text(std::string_view id) const override { return std::string(id); }
    void deliverNotifications(const proto::List<proto::NotificationTO>&) override {}

    Balances figures{.xp = 5, .level = 2, .coins = 100, .gems = 40};
};

TEST_F(Requests, ChangesThatWaitedBehindAReplyQuoteWhatItBroughtAndLaterOnesDoNot)
{
    // The manager owns the session; the pointer is kept so that the reply's handler can change the
    // balances.
    auto* session = new CountedSession;
    RequestManager::instance().setSession(std::unique_ptr<RequestSession>(session));
    const auto quote = [](const std::string& name) {
        SaveProfileNameAuditCommand audit(name);
        audit.validationBefore();
        audit.validationAfter();
        RequestManager::instance().sendAuditChange(audit);
    };
    // The reply pays 30 coins and 7 gems, and a change made in its handler already sees them.
    send(ReqRepType::AccountReset, [&] {
        session->figures.coins += 30;
        session->figures.gems += 7;
        quote("during");
    });
    quote("meanwhile");
    // Turns "meanwhile" into a batch that queues behind the reset, while "after the flush" starts
    // a new one. Both ways of waiting are thus covered: 1 change in the first batch, 2 in the
    // second.
    RequestManager::instance().flushAudits();
    quote("after the flush");
    reply();
    ASSERT_EQ(sent().size(), 2U);
    // A copy, since the next batch adds to the list of requests that lastBatch refers into.
    auto changes = lastBatch();
    reply();
    RequestManager::instance().flushAudits();
    game.loop().settle();
    ASSERT_EQ(sent().size(), 3U);
    changes.insert(changes.end(), lastBatch().begin(), lastBatch().end());

    ASSERT_EQ(changes.size(), 3U);
    for (const auto& change : changes) {
        // The two that waited were noted at 100 coins and are raised by the 30 that the reply
        // paid. The one made in the handler already read 130 and must not be raised again, to 160.
        EXPECT_EQ(change.coinsBefore, 130);
        EXPECT_EQ(change.coinsAfter, 130);
        EXPECT_EQ(change.gemsBefore, 47);
        EXPECT_EQ(change.xpBefore, 5) << "what the reply left alone stays";
    }
}

TEST_F(Requests, AReplyReachesItsCommandAsDecodedAlsoAfterWaitingForTheForeground)
{
    RequestManager::instance().setSession(std::make_unique<CountedSession>());
    proto::BaseResp body{.serverTime = REPLY_TIME};
    body.respAccountReset.emplace();
    body.notifications.resize(3);
    const std::string frame = replyFrame({ProxyStatus::PROXY_OK}, {{ServerStatus::SERVER_OK}}, body);

    // A copy of a decoded list has its entries on the heap, away from the arena of the decoding.
    std::vector<bool> uncopied;
    for (const bool waits : {false, true}) {
        const auto command = make<BareCommand>(ReqRepType::AccountReset);
        command->onSuccess = {*this, [&](const proto::BaseResp& reply) {
                                  const auto& list = reply.notifications;
                                  const proto::Arena* arena = list.get_allocator().arena();
                                  // A list that was never copied still has its entries inside the
                                  // arena it was decoded into. An empty list could not show this,
                                  // hence the three notifications.
                                  uncopied.push_back(arena && arena->owns(list.data()));
                              }};
        sendAndSettle(command);
        // In the second round the game is in the background when the reply comes, so the reply has
        // to be stored and handed over later, the path on which a copy could slip in.
        game.platform.lifecycle().setActive(!waits);
        reply(frame);
        game.platform.lifecycle().setActive(true);
        game.loop().settle();
    }
    EXPECT_THAT(uncopied, ElementsAre(true, true));
}

TEST_F(Requests, AuditsLeaveAtTheSixthChangeAfterSevenSecondsOrAheadOfARequest)
{
    audit(5);
    EXPECT_THAT(sent(), IsEmpty());
    audit();
    ASSERT_EQ(sent().size(), 1U);
    EXPECT_EQ(lastBatch().size(), 6U);
    reply();

    audit();
    wait(6900);
    // Joins the batch opened 6,900 ms earlier. The batch leaves 101 ms later, at 7,001 ms, and
    // each change keeps the time at which it was made.
    audit();
    EXPECT_EQ(sent().size(), 1U);
    wait(101);
    ASSERT_EQ(sent().size(), 2U) << "the second change does not restart the timer";
    ASSERT_EQ(lastBatch().size(), 2U);
    EXPECT_NEAR(lastBatch()[1].auditChangeTime, REPLY_TIME + 6900, 1);
    reply();

    audit();
    send(ReqRepType::AccountReset);
    // The reset is held back until the batch has been answered, so the server sees the change
    // before the request that follows it.
    EXPECT_EQ(sent().back(), ReqRepType::AuditChange);
    reply();
    EXPECT_EQ(sent().back(), ReqRepType::AccountReset);
}

TEST_F(Requests, SettingsGoOutAsTheyStandWhenTheBatchLeaves)
{
    const auto setting = std::make_shared<proto::SettingTO>();
    RequestManager::instance().sendAuditChange(UpdateSettingAuditCommand(setting));
    RequestManager::instance().sendAuditChange(RemoveCookieAuditCommand("abc"));
    // Changed after queueing. The command shares the setting and does not freeze its value, so the
    // batch must carry this one.
    setting->musicOn = false;
    wait(7001);

    ASSERT_EQ(sent().size(), 1U);
    EXPECT_EQ(lastBatch().at(0).updateSettingAuditChange->setting->musicOn, false);
    // A removal travels as a set-cookie change, not as a kind of its own.
    EXPECT_EQ(proto::encode(*lastBatch().at(1).setCookieAuditChange), fromHex("0A 03 61 62 63 18 01"));
}

TEST_F(Requests, ASilentLoginWalksThePortsAndThenShowsOnePopup)
{
    game.errors.expect("request timeout for BareCommand");
    game.errors.expect("Tried AllInOneLoginCommand in all ports and could not send it.");
    AnimationClockController::resume();
    send(ReqRepType::AllInOneLogin);

    // The two waits bracket the change of port at 10.5 seconds: nothing at 10.4, one request at
    // 10.6.
    wait(10'400);
    EXPECT_EQ(spare.requests.size(), 0U);
    wait(200);
    EXPECT_EQ(spare.requests.size(), 1U);
    wait(60'000);
    EXPECT_THAT(popups->shown, ElementsAre(NO_INTERNET));
    EXPECT_EQ(server.requests.size() + spare.requests.size(), 2U);
    // The animation clock is off the scheduler while the popup is up and returns when it closes.
    EXPECT_FALSE(mainScheduler().contains(AnimationClockController::clock()));

    closePopup();
    EXPECT_TRUE(mainScheduler().contains(AnimationClockController::clock()));
    // Answers at the first server: after both ports were tried, the Retry starts again there.
    reply();
    EXPECT_EQ(successes, 1);
}

TEST_F(Requests, ALoginThatNoPortAnswersAsksThePlayerWithinAMinuteHoweverManyPortsThereAre)
{
    game.errors.allow("request timeout for BareCommand");
    game.errors.expect("Tried AllInOneLoginCommand for 40.0 s and could not send it. Next: port ");
    auto& ports = Constants::serverPorts();
    // The same silent server stands in the list 63 times, and the port that a full walk would
    // reach last is the 64th. At 10.5 seconds a port, that walk would take about eleven minutes.
    ports.assign(63, spare.port());
    ports.push_back(server.port());
    AnimationClockController::resume();
    send(ReqRepType::AllInOneLogin);

    // The round's time runs out while the fourth port is being tried, not only when a port is given up.
    wait(39'900);
    EXPECT_THAT(popups->shown, IsEmpty());
    wait(200);
    EXPECT_THAT(popups->shown, ElementsAre(NO_INTERNET));
    // Tries start at 0, 10.5, 21 and 31.5 seconds, and the fourth would have lasted until 41.5.
    // The 40-second limit cuts it short.
    EXPECT_EQ(spare.requests.size(), 4U);

    // The Retry goes on from the next port, with a round of its own.
    closePopup();
    wait(30'000);
    // Within 30 seconds the new round starts tries at 0, 10.5 and 21 seconds, three more than the
    // four before.
    EXPECT_EQ(spare.requests.size(), 7U);
    EXPECT_THAT(popups->shown, ElementsAre(NO_INTERNET));
}

TEST_F(Requests, OtherRequestsAreRepeatedAtThePortOfTheLogin)
{
    game.errors.expect("Server closed connection for BareCommand");
    game.errors.allow("request timeout for BareCommand");
    send(ReqRepType::AllInOneLogin);
    hangUp();
    wait(501);
    // The hang-up moved the login to the second port, where its repeat is answered. The requests
    // that follow stay on that port through their own time-outs.
    spare.write(successFrame());

    send(ReqRepType::AccountReset);
    wait(3 * 10'500 + 10);

    EXPECT_EQ(server.requests.size(), 1U);
    // One for the login, and four for the reset: its first send and a repeat after each of three
    // time-outs of 10.5 seconds.
    EXPECT_EQ(spare.requests.size(), 1U + 4U);
    EXPECT_THAT(popups->shown, IsEmpty());
}

/// A server that takes every request and never answers it whole.
struct Stall {
    enum class Way { Silent, HangUp, Trickle };

    // Becomes the last part of the test's name through PrintTo, so it has to be unique and hold
    // letters and digits only.
    std::string name;
    ReqRepType type;
    Way way;
    std::size_t ports;
    /// When the player is asked, from the request's first send.
    double asksAt;
};

void PrintTo(const Stall& stall, std::ostream* out)
{
    *out << stall.name;
}

struct Stalls : testing::TestWithParam<Stall>, Link {};

TEST_P(Stalls, AskThePlayerInTimeAndTheRetryGoesOnWithTheQueue)
{
    for (const char* report : {"request timeout for BareCommand", "Server closed connection for BareCommand",
                               "Tried AllInOneLoginCommand", "No whole reply for BareCommand"})
        game.errors.allow(report);
    const Stall& stall = GetParam();
    // Each port in the list is the same server, so one script covers the stall however many ports
    // the login walks.
    Constants::serverPorts().assign(stall.ports, server.port());
    send(stall.type);
    send(ReqRepType::LangChange);

    const double start = game.loop().now();
    const std::string frame = successFrame();
    std::size_t tries = 0;
    std::size_t nextByte = 0;
    double nextByteAt = 0;
    while (popups->shown.empty() && game.loop().now() - start < 120'000) {
        // A higher count means the client has started another try, on which a trickled frame
        // begins again at its first byte.
        if (server.requests.size() > tries) {
            tries = server.requests.size();
            nextByte = 0;
            nextByteAt = game.loop().now();
            if (stall.way == Stall::Way::HangUp)
                hangUp();
        }
        // A byte every nine seconds, each of them soon enough to keep an idle timer waiting.
        if (stall.way == Stall::Way::Trickle && game.loop().now() >= nextByteAt && nextByte < frame.size()) {
            server.write(frame.substr(nextByte++, 1));
            nextByteAt += 9000;
        }
        wait(100);
    }
    // The loop advances in steps of 100 ms, so the popup is noticed up to a step late; 200 ms
    // allows for that. The bound of 120 seconds above only ends the loop if no popup ever comes.
    EXPECT_NEAR(game.loop().now() - start, stall.asksAt, 200);
    EXPECT_THAT(popups->shown, ElementsAre(NO_INTERNET));
    EXPECT_THAT(sent(), Each(stall.type)) << "the request behind waits";

    // Nothing goes again behind the popup, and its Retry takes up the request and the queue.
    wait(60'000);
    EXPECT_EQ(server.requests.size(), tries);
    closePopup();
    reply();
    reply();
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(drops, 0);
    EXPECT_EQ(sent().back(), ReqRepType::LangChange);
    EXPECT_TRUE(RequestManager::instance().isIdle());
}

using enum Stall::Way;

// With one port the login asks when its only try ends at 30 seconds; with four, its limit of 40
// seconds falls into the second try. A sync has 40 seconds too, whether the server is silent or
// hangs up, and the reset has 60 in all three ways.
INSTANTIATE_TEST_SUITE_P(
    , Stalls,
    testing::Values(Stall{"ALoginThatTricklesOnOnePort", ReqRepType::AllInOneLogin, Trickle, 1, 30'000},
                    Stall{"ALoginThatTricklesOnFourPorts", ReqRepType::AllInOneLogin, Trickle, 4, 40'000},
                    Stall{"ASyncNeverAnswered", ReqRepType::SyncPlayer, Silent, 1, 40'000},
                    Stall{"ASyncHungUpOn", ReqRepType::SyncPlayer, HangUp, 1, 40'000},
                    Stall{"ARequestNeverAnswered", ReqRepType::AccountReset, Silent, 1, 60'000},
                    Stall{"ARequestThatTrickles", ReqRepType::AccountReset, Trickle, 1, 60'000},
                    Stall{"ARequestHungUpOn", ReqRepType::AccountReset, HangUp, 1, 60'000}),
    testing::PrintToStringParamName());

TEST_F(Requests, TheTimeAwayIsNotCountedAsThePlayersWait)
{
    game.errors.allow("request timeout for BareCommand");
    game.errors.expect("No whole reply for BareCommand in 60.0 s");
    send(ReqRepType::AccountReset);
    game.platform.lifecycle().setActive(false);
    wait(90'500);
    game.platform.lifecycle().setActive(true);
    wait(50'000);
    // Nor is a time in which the game was held, asleep say, beyond the two seconds of a late count.
    game.loop().skipTime(9 * 3'600'000);
    // The 60 seconds add up as 50 in the foreground, 2 for the held time and 7 here, 59 in all.
    // The 2 seconds that follow make 61 and bring the popup. The 90.5 seconds in the background
    // count for nothing.
    wait(7000);
    EXPECT_THAT(popups->shown, IsEmpty());
    wait(2000);
    EXPECT_THAT(popups->shown, ElementsAre(NO_INTERNET));
}

TEST_F(Requests, AnImpossibleFrameIsALostReply)
{
    game.errors.expect("Frame too long");
    game.errors.expect("Server closed connection");
    send(ReqRepType::AccountReset);

    reply(fromHex("FF FF FF FF"));
    // Covers the pause before a lost request is repeated. The repeat needs a new connection, as
    // after a bad length nobody can tell where the next frame begins.
    wait(501);
    EXPECT_EQ(server.connections, 2);
    reply();
    EXPECT_EQ(successes, 1);
}

TEST_F(Requests, AConnectionThatBringsRepliesThatNobodyAskedForIsLeft)
{
    game.errors.expect("Server closed connection for BareCommand");
    const std::string unasked = replyFrame({ProxyStatus::PROXY_ERROR, "unasked"});
    std::string flood;
    while (flood.size() < (128 << 10))
        flood += unasked;

    // After the reply, while nothing is in flight: the connection is closed, and the next request opens another.
    send(ReqRepType::AccountReset);
    reply(successFrame() + flood);
    send(ReqRepType::LangChange);
    EXPECT_EQ(server.connections, 2);
    // Five bytes of a further frame are left behind the reply. The next request could not tell its
    // own answer from the rest of that frame, so it opens a third connection.
    reply(successFrame() + unasked.substr(0, 5));
    send(ReqRepType::AccountReset);
    EXPECT_EQ(server.connections, 3);

    // Behind the reply to a request whose callback sends the next: what follows could be anything, so that
    // one goes again on a new connection.
    const auto next = make<BareCommand>(ReqRepType::LangChange);
    next->onSuccess = {*this, [this] { ++successes; }};
    RequestManager::instance().sendRequest(next);
    // Three frames at once: the first answers the reset, whose completion lets the next request
    // leave. The third looks like a full success, yet must not be taken as that request's answer,
    // so successes stays at 3.
    reply(successFrame() + unasked + successFrame());
    EXPECT_EQ(successes, 3);
    wait(501);
    EXPECT_EQ(server.connections, 4);
    reply();

    EXPECT_EQ(successes, 4);
    EXPECT_THAT(popups->shown, IsEmpty());
    EXPECT_EQ(sent().back(), ReqRepType::LangChange);
}

TEST_F(Requests, ACutLoginReplyIsNeverQuotedInTheLog)
{
    game.errors.allow("Server closed connection");
    const std::string cut = successFrame().substr(0, successFrame().size() - 1);
    send(ReqRepType::AllInOneLogin);
    reply(cut);
    hangUp();
    EXPECT_EQ(game.errors.linesWith("theSecretKey"), 0);
    // One byte is missing, so the reply stays unprocessed when the connection ends. For a login
    // the log gives only its size, since the text would hold the key.
    EXPECT_EQ(game.errors.linesWith("Last unprocessed data: " + std::to_string(cut.size()) + " bytes"), 1);

    wait(501);
    spare.write(successFrame());
    send(ReqRepType::AccountReset);
    spare.write(proto::encodeFrame({std::string(2000, 'x')}).substr(0, 1500));
    spare.hangUp();
    game.loop().settle();
    // The quoted 1000 characters begin with two lengths of 4 bytes, of the frame and of its part,
    // which leaves room for exactly 992 of the x's.
    EXPECT_EQ(game.errors.linesWith(std::string(992, 'x')), 1) << "other replies are quoted";
    EXPECT_EQ(game.errors.linesWith(std::string(993, 'x')), 0) << "up to 1000 characters";
}

TEST_F(Requests, ARefusedConnectionKeepsItsPortAndIsRetriedFromThePopup)
{
    game.errors.expect("Socket IO Error: ");
    server.setRefusing(true);
    send(ReqRepType::AllInOneLogin);
    wait(60'000);
    EXPECT_THAT(popups->shown, ElementsAre(NO_INTERNET));

    server.setRefusing(false);
    closePopup();
    reply();
    EXPECT_EQ(successes, 1);
    // A silent port makes a login move on, but a refused connection does not: the Retry reaches
    // the first port again, and the second was never tried.
    EXPECT_EQ(spare.connections, 0);
}

TEST_F(Requests, AConnectionThatCannotEvenStartShowsThePopupFromTheLoop)
{
    game.errors.expect("Socket connect error ");
    Constants::setEnvironment("none", std::nullopt);

    // Sent without the helper, which would run the loop at once and hide whether the popup was
    // shown inside the call.
    RequestManager::instance().sendRequest(make<BareCommand>(ReqRepType::AccountReset));
    EXPECT_THAT(popups->shown, IsEmpty());
    game.loop().settle();
    EXPECT_THAT(popups->shown, ElementsAre(NO_INTERNET));
}

TEST_F(Requests, ClosingTheNoInternetPopupDoesNotRepeatWhatIsInFlight)
{
    game.errors.expect("Socket IO Error: ");
    server.setRefusing(true);
    send(ReqRepType::AccountReset);
    // The refusal has already led to the popup at this point, so the server can accept again and
    // the first Retry gets through.
    server.setRefusing(false);
    closePopup();
    ASSERT_EQ(sent().size(), 1U);

    // Calls the same Retry a second time while the request waits for its answer. Sending again
    // would put the request on the server twice.
    closePopup();
    EXPECT_EQ(sent().size(), 1U);
}

TEST_F(Requests, AReplyWaitsForTheForegroundAndAStrayOneIsIgnored)
{
    send(ReqRepType::AccountReset);
    send(ReqRepType::LangChange);
    game.platform.lifecycle().setActive(false);
    reply();
    // LangChange has not left yet, as the first reply is still held, so nothing has asked for this
    // one. Taken as its answer, it would complete a request the server never saw.
    reply();
    wait(60'000);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(sent().size(), 1U);

    game.platform.lifecycle().setActive(true);
    game.loop().settle();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(sent().size(), 2U);
    // The time that the reply lay waiting is added to the time it states. The next reply says 30
    // seconds where the clock already stands at 60, and that alone must not be announced as a
    // set-back.
    EXPECT_NEAR(GameClock::instance().serverTime(), REPLY_TIME + 60'000, 1000);

    // The server's clock stood at the first reply's time when it made it, and is later at the next: it has not gone
    // back, and the game, which held that reply, must not think so.
    std::vector<double> setBacks;
    GameClock::instance().setBack.add(*this, [&](double by) { setBacks.push_back(by); });
    reply(successFrame(REPLY_TIME + 30'000));
    EXPECT_EQ(successes, 2);
    EXPECT_THAT(setBacks, IsEmpty());
}

TEST_F(Requests, AReplyReadOnlyAfterItsTimeRanOutIsATimeOutAndLeavesTheClockAlone)
{
    game.errors.expect("request timeout for BareCommand");
    double timeInCallback = 0;
    send(ReqRepType::AccountReset, [&] { timeInCallback = GameClock::instance().serverTime(); });
    // The game is held past the reply's deadline, and the reply made before that waits for it when it goes on.
    game.loop().skipTime(11'000);
    reply(successFrame(REPLY_TIME));
    EXPECT_EQ(successes, 0);

    wait(1000);
    ASSERT_EQ(server.requests.size(), 2U) << "asked again";
    reply(successFrame(REPLY_TIME + 11'000));
    EXPECT_EQ(successes, 1);
    // The callback sees the time of the second reply. The late one neither completed the request
    // nor set the clock.
    EXPECT_EQ(timeInCallback, REPLY_TIME + 11'000);
}

TEST_F(Requests, AReplyThatItsCommandCannotApplyFailsItAsAServerErrorWould)
{
    game.errors.allow("Cannot apply server response for BareCommand: part missing");
    const std::string popup = "Server error / Something went wrong on our side. Please try again.";
    int failures = 1;
    send(ReqRepType::SyncPlayer, [&] {
        // Throws on the first reply only: failures is 1 then and 0 at the repeat, which therefore
        // succeeds.
        if (failures-- > 0)
            throw std::runtime_error("part missing");
    });
    send(ReqRepType::LangChange);
    reply();
    EXPECT_THAT(popups->shown, ElementsAre("retry: " + popup));
    closePopup();
    reply();
    reply();
    EXPECT_THAT(sent(), ElementsAre(ReqRepType::SyncPlayer, ReqRepType::SyncPlayer, ReqRepType::LangChange));

    send(ReqRepType::AccountReset, [] { throw std::runtime_error("part missing"); });
    send(ReqRepType::LangChange);
    reply();
    wait(20'000);
    EXPECT_EQ(popups->shown.back(), "reload: " + popup);
    // Three requests from the first half and the reset. The LangChange queued behind the reset
    // never leaves.
    EXPECT_EQ(sent().size(), 4U) << "the queue is dropped";
}

TEST_F(Requests, AReplyHeldByItsCommandHoldsTheQueueUntilItIsAppliedAndARefusedOneIsAskedForAgain)
{
    game.errors.expect("Cannot apply server response for BareCommand: content refused");
    const auto sync = make<BareCommand>(ReqRepType::SyncPlayer);
    // Runs for each reply, so the answer to the repeat is held as well and has to be released by
    // replyApplied further down.
    sync->onSuccess = {*this, [&] { sync->holdReply(); }};
    sendAndSettle(sync);
    send(ReqRepType::LangChange);
    reply();
    wait(30'000);
    EXPECT_THAT(sent(), ElementsAre(ReqRepType::SyncPlayer)) << "nothing leaves while the reply is applied";
    EXPECT_THAT(popups->shown, IsEmpty());

    sync->replyRefused("content refused");
    EXPECT_THAT(popups->shown,
                ElementsAre("retry: Server error / Something went wrong on our side. Please try again."));
    closePopup();
    reply();
    sync->replyApplied();
    game.loop().settle();
    reply();
    EXPECT_THAT(sent(), ElementsAre(ReqRepType::SyncPlayer, ReqRepType::SyncPlayer, ReqRepType::LangChange));
    // Only LangChange counts here, as the sync has a success callback of its own that does not add
    // to the number.
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(RequestManager::instance().isIdle());
}

TEST_F(Requests, ARequestThatCannotBeSentFailsAsARefusalWouldAndNothingEscapesToItsSender)
{
    game.errors.allow("Cannot send request UnbuildableCommand: no body");
    const std::string popup = "reload: Server error / Something went wrong on our side. Please try again.";
    // On an idle queue it fails inside the sender's call; behind another request, inside a reply's handling.
    EXPECT_NO_THROW(sendAndSettle(make<UnbuildableCommand>()));
    EXPECT_THAT(popups->shown, ElementsAre(popup));
    EXPECT_EQ(drops, 1);

    send(ReqRepType::AccountReset);
    EXPECT_NO_THROW(sendAndSettle(make<UnbuildableCommand>()));
    send(ReqRepType::LangChange);
    reply();
    EXPECT_THAT(popups->shown, ElementsAre(popup, popup));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(drops, 3) << "the one that failed and the one behind it";

    send(ReqRepType::AccountReset);
    reply();
    // Neither the request that could not be built nor the one behind it reached the server, and
    // the queue works again for the second reset.
    EXPECT_THAT(sent(), ElementsAre(ReqRepType::AccountReset, ReqRepType::AccountReset));
    EXPECT_EQ(successes, 2);
}

TEST_F(Requests, ATaskWaitingForAReplyThatPaysOutlivesTheEndOfAllTasksAndTakesItUnheard)
{
    // A reload's popup ends every task; the server applies a refill whatever the game shows meanwhile, and a board
    // that nobody reads any more is no loss.
    std::vector<std::string> heard;
    const auto refill =
        make<ExecuteRPCTask>(make<BareCommand>(ReqRepType::RefillTarot), [&] { heard.emplace_back("refilled"); });
    const auto chain = make<BatchCommand>(BatchCommand::SEQUENCE);
    chain->addTask(refill);
    // Shows whether the ended chain goes on. The refill's own callback runs after destroyAllTasks,
    // but this next step must not.
    chain->addTask(make<ExecuteFunctionTask>(*this, [&] { heard.emplace_back("the chain's next step"); }));
    const auto board =
        make<ExecuteRPCTask>(make<BareCommand>(ReqRepType::LeaderboardListWeek), [&] { heard.emplace_back("listed"); });
    for (const std::shared_ptr<Task>& task : {std::shared_ptr<Task>(chain), std::shared_ptr<Task>(board)}) {
        game.context->injector().injectInto(*task);
        task->execute();
    }
    game.loop().settle();

    AsyncTask::destroyAllTasks();
    proto::BaseResp refilled{.serverTime = REPLY_TIME};
    // The reply needs the part for a refill, which successFrame does not carry.
    refilled.respRefillTarot.emplace();
    reply(replyFrame({ProxyStatus::PROXY_OK}, {{ServerStatus::SERVER_OK}}, refilled));
    reply();
    // The board's request still goes out and is answered, so that the queue can empty, but its
    // callback is not called.
    EXPECT_THAT(sent(), ElementsAre(ReqRepType::RefillTarot, ReqRepType::LeaderboardListWeek));
    EXPECT_THAT(heard, ElementsAre("refilled"));
    EXPECT_TRUE(refill->isComplete()) << "it leaves the running tasks once its reply is taken";
    EXPECT_TRUE(RequestManager::instance().isIdle());
}

TEST_F(Requests, NothingLeavesAClientThatIsTooOld)
{
    send(ReqRepType::AllInOneLogin);
    reply(replyFrame({ProxyStatus::PROXY_CLIENT_VERSION_TOO_LOW}));
    send(ReqRepType::AccountReset);
    // A whole minute with the reset queued: the client neither sends it nor puts a second popup
    // over the request to upgrade.
    wait(60'000);

    EXPECT_THAT(popups->shown, ElementsAre("upgrade"));
    EXPECT_EQ(sent().size(), 1U);
}

struct Refusal {
    std::string frame;
    /// The title and the message, which are built in: no content has come yet.
    std::string popup;
    /// The error line, where the popup does not show it.
    std::string logged = {};
};

std::vector<Refusal> refusals()
{
    const proto::ProxyResp ok{ProxyStatus::PROXY_OK};
    const std::string apology = "Something went wrong on our side. Please try again.";
    // What the game itself refuses shows its own texts in every build, and keeps the detail for the log.
    const std::string refused = "Server error / " + apology;
    std::string truncatedBody;
    try {
        // Decodes the broken body here to obtain the decoder's own wording, so the expected log
        // line follows it if the text changes.
        proto::decode<proto::BaseResp>(fromHex("08 FF"));
    } catch (const proto::DecodeError& error) {
        truncatedBody = error.what();
    }
    // One mail past what a reply may carry.
    proto::BaseResp flooded{.serverTime = REPLY_TIME};
    flooded.notifications.resize(1001);
    // A header that reports a transferred account wins even over a proxy status of 7, while a
    // server status of 7 is refused as undecodable. A message sent along with a server error
    // replaces the built-in apology. A body with nothing but a time is as incomplete as an empty
    // one, and the last two times lie just outside the accepted range.
    return {
        {replyFrame({ProxyStatus::PROXY_ERROR, "why"}), "proxy error for request BareCommand:\nwhy / " + apology},
        {replyFrame({ProxyStatus::PROXY_SERVER_UNDER_MAINTENANCE}),
         "Down for maintenance / We are currently under maintenance.\nThis should not take too long, thank you for "
         "your patience!"},
        {replyFrame(ok, {{ServerStatus::SERVER_NEEDS_RESYNC}}),
         "Something new has arrived / Tarrowind has been updated. The game needs to reload."},
        {replyFrame({ProxyStatus{7}}, {{ServerStatus::SERVER_PLAYER_PROFILE_TRANSFERRED}}),
         "Account moved / Your account is now played on another device. "
         "Sign in with Google Play Games to bring it back."},
        {replyFrame(ok, {{ServerStatus::SERVER_ERROR, "why"}}),
         "server error for request BareCommand:\nwhy / " + apology},
        {replyFrame(ok, {{ServerStatus::SERVER_ERROR, "why", "Sorry"}}),
         "server error for request BareCommand:\nwhy / Sorry"},
        {replyFrame(ok, {{ServerStatus{7}}}), refused,
         "Cannot decode server response for BareCommand proxy:200 server:7"},
        {replyFrame(ok), refused, "Cannot decode server response for BareCommand proxy:200 server:null"},
        {replyFrame(ok, {{ServerStatus::SERVER_OK}}), refused, "Incomplete server response for BareCommand"},
        {replyFrame(ok, {{ServerStatus::SERVER_OK}}, {{.serverTime = REPLY_TIME}}), refused,
         "Incomplete server response for BareCommand"},
        {successFrame(-5), refused, "Impossible server time -5 for BareCommand"},
        {successFrame(1'577'836'799'999), refused, "Impossible server time 1577836799999 for BareCommand"},
        {successFrame(4'102'444'800'000), refused, "Impossible server time 4102444800000 for BareCommand"},
        {proto::encodeFrame({fromHex("08 01 08 01")}), refused,
         "Cannot decode server response for BareCommand: Bad data format: ProxyResp.status cannot be set twice."},
        {proto::encodeFrame(
             {proto::encode(ok), proto::encode(proto::ServerHeaderResp{ServerStatus::SERVER_OK}), fromHex("08 FF")}),
         refused, "Cannot decode server response for BareCommand: " + truncatedBody},
        {replyFrame(ok, {{ServerStatus::SERVER_OK}}, flooded), refused,
         "Cannot decode server response for BareCommand: The list BaseResp.notifications holds more than 1000 entries"},
    };
}

// Without a file host the maintenance text cannot be loaded, which is reported and leaves the
// built-in text in the popup. Tests that await a certain line still name it with expect.
void allowRefusalReports(ErrorWatch& errors)
{
    for (const char* text : {"BareCommand", "Failed to load maintenance message ", "Socket reply error"})
        errors.allow(text);
}

TEST(RefusedRequests, ALoginOrSyncIsRepeatedOnANewConnectionAndKeepsTheQueue)
{
    for (const ReqRepType type : {ReqRepType::AllInOneLogin, ReqRepType::SyncPlayer}) {
        for (const Refusal& refusal : refusals()) {
            // A new client for each refusal, as a refusal leaves popups, counters and connections
            // changed.
            Link link;
            allowRefusalReports(link.game.errors);
            if (!refusal.logged.empty())
                link.game.errors.expect(refusal.logged);
            link.send(type);
            link.send(ReqRepType::LangChange);
            link.reply(refusal.frame);
            ASSERT_THAT(link.popups->shown, ElementsAre("retry: " + refusal.popup));

            link.closePopup();
            link.reply();
            EXPECT_THAT(link.sent(), ElementsAre(type, type, ReqRepType::LangChange));
            EXPECT_EQ(link.server.connections, 2);
            EXPECT_EQ(link.successes, 1);
            EXPECT_EQ(link.drops, 0);
        }
    }
}

TEST(RefusedRequests, AnyOtherDropsEverythingAndOffersAReload)
{
    for (const Refusal& refusal : refusals()) {
        Link link;
        allowRefusalReports(link.game.errors);
        link.send(ReqRepType::AccountReset);
        link.send(ReqRepType::LangChange);
        link.audit();
        link.reply(refusal.frame);
        // Longer than the seven seconds after which a waiting audit would leave by itself. It does
        // not appear among the sent requests, so it was dropped with the queue.
        link.wait(20'000);
        ASSERT_THAT(link.popups->shown, ElementsAre("reload: " + refusal.popup));

        link.send(ReqRepType::AllInOneLogin);
        EXPECT_THAT(link.sent(), ElementsAre(ReqRepType::AccountReset, ReqRepType::AllInOneLogin));
        EXPECT_EQ(link.server.connections, 2);
        EXPECT_EQ(link.successes, 0);
        // The two requests, not the audit change, which has no onDropped callback to count it.
        EXPECT_EQ(link.drops, 2) << "both are told";
    }
}

/// A file host is there to answer for the maintenance text.
struct FileHost {
    devserver::DevServer host;
};

// FileHost is a base, and listed first, so that the host exists when Link's constructor is given
// its address. As a member it would be built only after Link.
struct MaintenanceLink : FileHost, Link {
    MaintenanceLink() : Link({.fileHost = host.httpUrl()}) {}
};

TEST(MaintenanceText, IsShownUpToItsBoundAndPastItThePopupGivesTheBuiltInOne)
{
    constexpr auto BOUND = RequestManager::MAX_MAINTENANCE_TEXT_BYTES;
    struct Case {
        std::string text;
        std::string shown;
    };
    for (const auto& [text, shown] :
         {Case{std::string(BOUND, 'm'), std::string(499, 'm') + "\u2026"},
          Case{std::string(BOUND + 1, 'm'), "We are currently under maintenance.\nThis should not take too long, thank "
                                            "you for your patience!"}}) {
        MaintenanceLink link;
        allowRefusalReports(link.game.errors);
        if (text.size() > BOUND)
            link.game.errors.expect("Failed to load maintenance message The reply is larger than 2048 bytes");
        link.host.overrideHttp("/clientconfig/maintenance.txt", 200, text);
        link.send(ReqRepType::SyncPlayer);
        link.reply(replyFrame({ProxyStatus::PROXY_SERVER_UNDER_MAINTENANCE}));
        EXPECT_THAT(link.popups->shown, ElementsAre("retry: Down for maintenance / " + shown)) << text.size();
    }
}

} // namespace
} // namespace tarrowind
