#include "Walks.h"
#include "devserver/GameServer.h"
#include "proto/Codec.h"
#include "proto/Envelope.h"
#include "proto/Frame.h"
#include "proto/Operations.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace tarrowind {
namespace {

/// The wins of 4,000 weeks past, each ended at the top of its board, and a sixteenth of them.
constexpr int MOST_WINS = 4000;
constexpr int SMALLER_WINS = MOST_WINS / GROWTH;

/// Wednesday 8 April 2026, 12:00 UTC.
constexpr devserver::Time NOON = 20551 * devserver::DAY + 12 * devserver::HOUR;

class Player {
public:
    explicit Player(devserver::GameServer& server) : _server(server)
    {
        const std::string key = server.createAccount("mid", "Ada");
        const auto reply =
            ask({.type = proto::ReqRepType::AllInOneLogin, .reqAllInOneLogin = proto::ReqAllInOneLogin{.cinta = key}});
        _header.authenticationTicket = reply.respAllInOneLogin.value().authenticationTicket.value_or("");
        const auto synced =
            ask({.type = proto::ReqRepType::SyncPlayer, .reqSyncPlayer = proto::ReqSyncPlayer{.langId = "en"}});
        _header.contentVersion = synced.respSyncPlayer.value().gameContent.value().version;
    }

    devserver::Reply send(const proto::BaseReq& request)
    {
        return _server.handle(
            {proto::encode(proto::ProxyReq{.clientVersion = "1.0.0"}), proto::encode(_header), proto::encode(request)},
            false);
    }

    proto::BaseResp ask(const proto::BaseReq& request)
    {
        proto::FrameReader reader;
        reader.append(send(request).bytes);
        return proto::decode<proto::BaseResp>(reader.next().value().body);
    }

private:
    devserver::GameServer& _server;
    proto::ServerHeaderReq _header;
};

/// The median of five runs of the server's settling of `wins` weeks won, the honour put back before each.
double settlingMs(int wins)
{
    devserver::GameServer server({.clock = [] { return NOON; }, .preset = "mid"});
    Player player(server);
    // Each win pays a card, which is taken back before the next run.
    const proto::AccountProgress start = *server.account().progress;
    std::vector<double> spans;
    for (int run = 0; run < 5; ++run) {
        server.editAccount([&start, wins](proto::StoredAccount& account) {
            auto week = devserver::Period::weekAt(NOON);
            *account.progress = start;
            for (int win = 0; win < wins; ++win) {
                week = week.previous();
                account.progress->honour.push_back({.monthly = false, .start = week.start, .points = 1'000'000});
            }
        });
        // The reply holds more wins than a game takes, so it is not read: the account tells what was settled.
        spans.push_back(threadMs(1, [&] { player.send({.type = proto::ReqRepType::LeaderboardList}); }));
        const auto settled = std::ranges::count_if(server.account().progress->honour, &proto::PeriodHonour::settled);
        if (settled != wins)
            throw std::runtime_error("The server settled " + std::to_string(settled) + " of " + std::to_string(wins) +
                                     " wins");
    }
    std::ranges::sort(spans);
    return spans[spans.size() / 2];
}

} // namespace

void settledWins(benchmark::State& state)
{
    reportWalk(state, [](int factor) { return settlingMs(SMALLER_WINS * factor); });
}

} // namespace tarrowind
