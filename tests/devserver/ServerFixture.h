/*
 * Lets tests play against a GameServer within their own process. A Client builds frames from
 * requests, passes them through the Transport it was given, and keeps from the replies what later
 * frames must carry: key, ticket and content version. ServerTest supplies a transport that calls
 * the server directly, stops the clock at NOON and collects the server's log lines as problems. A
 * test can call startAs() to log in and sync, then send requests through the client and read the
 * outcome from the server.
 */
#pragma once

#include "devserver/GameServer.h"
#include "proto/Messages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

namespace tarrowind::devserver {

/// Wednesday 8 April 2026, 12:00 UTC.
inline constexpr Time NOON = 20551 * DAY + 12 * HOUR;

struct Received {
    proto::ProxyStatus proxy{};
    proto::ServerStatus server{};
    proto::BaseResp body;

    // The header is optional in a frame; without one, server keeps its zero value.
    explicit Received(const proto::Frame& frame) : proxy(proto::decode<proto::ProxyResp>(frame.proxy).status)
    {
        if (frame.header)
            server = proto::decode<proto::ServerHeaderResp>(*frame.header).status;
        body = proto::decode<proto::BaseResp>(frame.body);
    }
};

/// The least that a game must do to talk to the server, over any transport.
class Client {
public:
    using Transport = std::function<proto::Frame(const proto::Frame&)>;

    explicit Client(Transport transport) : transport(std::move(transport)) {}

    proto::Frame frame(const proto::BaseReq& request) const
    {
        return {proto::encode(proto::ProxyReq{.clientVersion = "1.0.0"}), proto::encode(header),
                proto::encode(request)};
    }

    Received send(const proto::BaseReq& request) { return Received(transport(frame(request))); }

    /// The reply of a request that must succeed.
    proto::BaseResp ask(const proto::BaseReq& request)
    {
        // A function that returns a value cannot use ASSERT, so a wrong status marks the test as
        // failed and the body is returned all the same.
        const Received reply = send(request);
        EXPECT_EQ(reply.server, proto::ServerStatus::SERVER_OK) << "operation " << static_cast<int>(request.type);
        return reply.body;
    }

    // The key and ticket of the reply replace the stored ones, so a second call logs in with the
    // key that the first one got, while a new Client sends none. A reply without a ticket clears
    // the old one.
    proto::RespAllInOneLogin logIn(const std::optional<std::string>& gameServiceId = {})
    {
        const auto reply =
            *ask({.type = proto::ReqRepType::AllInOneLogin,
                  .reqAllInOneLogin = proto::ReqAllInOneLogin{.cinta = key, .googlePlayId = gameServiceId}})
                 .respAllInOneLogin;
        key = reply.cinta;
        header.authenticationTicket = reply.authenticationTicket.value_or("");
        return reply;
    }

    proto::BaseResp syncReply(const proto::ReqSyncPlayer& request = {.langId = "en"})
    {
        proto::BaseResp reply = ask({.type = proto::ReqRepType::SyncPlayer, .reqSyncPlayer = request});
        // A reply without content leaves the version as it was; frame() sends it in the header of
        // each later request.
        if (reply.respSyncPlayer->gameContent)
            header.contentVersion = reply.respSyncPlayer->gameContent->version;
        return reply;
    }

    proto::PlayerStateTO sync() { return *syncReply().respSyncPlayer->playerState; }

    static proto::BaseReq entry(const std::string& id, proto::Currency currency = proto::Currency::CurrencyStamina)
    {
        return {.type = proto::ReqRepType::EnterLocation, .reqEnterLocation = proto::ReqEnterLocation{id, currency}};
    }

    proto::BattleTO enter(const std::string& id, proto::Currency currency = proto::Currency::CurrencyStamina)
    {
        return *ask(entry(id, currency)).respEnterLocation->battleMap;
    }

    proto::RespExitLocation leave(bool won)
    {
        return *ask({.type = proto::ReqRepType::ExitLocation, .reqExitLocation = proto::ReqExitLocation{won}})
                    .respExitLocation;
    }

    Transport transport;
    proto::ServerHeaderReq header;
    std::optional<std::string> key;
};

/// A server without sockets on a clock that stands still, and one client. Fails on problems that a test did not take.
class ServerTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(takeProblems(), testing::IsEmpty()); }

    Client newClient()
    {
        // The reply passes through a FrameReader, so its framing is exercised too. The exchange
        // reports a new connection for the first request alone; a test sets newConnection again to
        // act as a game that reconnects.
        return Client([this](const proto::Frame& request) {
            proto::FrameReader reader;
            reader.append(server.handle(request, std::exchange(newConnection, false)).bytes);
            return reader.next().value();
        });
    }

    void startAs(const std::string& preset)
    {
        server.setPresetOfNewAccounts(preset);
        client.logIn();
        client.sync();
    }

    proto::PlayerProfileTO profile() { return *server.playerState().profile; }

    // Energy follows from the time since the last harvest, one for every two full minutes up to
    // the cap: 11 minutes give 5, or 3 if the cap is 3.
    int energy()
    {
        const proto::HarvestableTO store = *profile().energy;
        return std::min<Time>(store.maxCap, (server.now() - store.lastHarvestTime) / (2 * MINUTE));
    }

    int resource(const std::string& id)
    {
        // profile() returns a temporary, so the list is copied to outlive it while the search
        // points into it. The id must be among the resources.
        const auto resources = profile().resources;
        return std::ranges::find(resources, id, &proto::ResourceTO::resourceId)->amount;
    }

    proto::BaseResp audit(proto::List<proto::BaseAuditChange> changes)
    {
        // A change with a time of zero gets the server's present time; one that has its own time
        // keeps it.
        for (auto& change : changes)
            change.auditChangeTime = change.auditChangeTime ? change.auditChangeTime : server.now();
        return client.ask({.type = proto::ReqRepType::AuditChange, .reqAuditChange = proto::ReqAuditChange{changes}});
    }

    /// The server must refuse the request for that reason and change nothing.
    void expectRefusal(const proto::BaseReq& request, const std::string& reason)
    {
        const proto::StoredAccount before = server.account();
        EXPECT_EQ(client.send(request).server, proto::ServerStatus::SERVER_ERROR) << reason;
        // Exactly one problem is expected, and taking it also empties the list, so that TearDown()
        // does not fail on it.
        EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr(reason)));
        EXPECT_TRUE(server.account() == before) << reason;
    }

    std::vector<std::string> takeProblems() { return std::exchange(_problems, {}); }

    GameServer server{
        {.clock = [] { return NOON; }, .log = [this](const std::string& line) { _problems.push_back(line); }}};
    bool newConnection = true;
    Client client = newClient();

private:
    std::vector<std::string> _problems;
};

/// A folder that is gone with its test.
struct ScratchFolder {
    ScratchFolder()
    {
        // mkdtemp writes the name it chose over the six X, so it needs a string that can be
        // written to.
        std::string name = std::filesystem::temp_directory_path() / "tarrowind-XXXXXX";
        path = mkdtemp(name.data());
    }
    // A copy would remove the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

} // namespace tarrowind::devserver
