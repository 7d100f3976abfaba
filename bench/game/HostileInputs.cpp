// What the game spends on a hostile player's state, client configuration or content, beside an honest one: each is
// taken in a process of its own, which tells the longest that it holds the game thread and its peak memory. What the
// game does on a worker counts in the memory, not in the hold.

#include "Measurements.h"
#include "Meters.h"
#include "game/clocks/GameClock.h"
#include "game/core/Constants.h"
#include "game/features/startup/ParseClientConfigAsyncTask.h"
#include "game/model/SmallWorld.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerStateBounds.h"
#include "game/rpc/socket/SocketReader.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "proto/AccountOperations.h"
#include "proto/Envelope.h"
#include "proto/Frame.h"
#include "proto/GameContent.h"
#include "proto/Operations.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tarrowind {
namespace {

void prepareContent()
{
    new Platform;
    (new GameContent)->updateContent(smallworld::content());
    (new GameClock)->syncWithServerTime(1.5e12);
}

/// A sync reply that carries the state, as the server frames it.
std::string syncReply(proto::PlayerStateTO state)
{
    proto::BaseResp reply;
    reply.respSyncPlayer.emplace().playerState = std::move(state);
    return proto::encodeFrame({proto::encode(proto::ProxyResp{proto::ProxyStatus::PROXY_OK}),
                               proto::encode(proto::ServerHeaderResp{proto::ServerStatus::SERVER_OK}),
                               proto::encode(reply)});
}

/// How a state or content was taken: what it held of the game thread at most, in the thread's processor time, and
/// whether the game went on with it or refused it.
struct Taking {
    double longestMs = 0;
    bool isRefused = false;
};

/// As a sync reply is taken: read and cut from the connection on the network's thread, which the game thread does
/// not wait for; decoded on a worker; the counts of the content in use taken in the reply's turn, and the state weighed
/// against them on a worker; then, within its bounds, the player built in one more turn, without weighing it again.
Taking takeSyncReply(std::string_view frame)
{
    Taking taking;
    const auto turn = [&taking](const auto& work) {
        const double start = threadMilliseconds();
        work();
        taking.longestMs = std::max(taking.longestMs, threadMilliseconds() - start);
    };
    try {
        proto::FrameReader reader(Constants::maxReplySize());
        reader.append(frame);
        const std::optional<proto::WholeFrame> whole = reader.nextWhole();
        const SocketResponse response = decodeReplyFrame(whole.value().bytes());
        const auto& state = *response.serverResp->respSyncPlayer->playerState;
        ContentCounts counts;
        turn([&] { counts = ContentCounts::ofStore(); });
        checkPlayerStateBounds(state, counts);
        turn([&] {
            // Built as the signed-in player is, but for the reports to the server that nothing here would take.
            benchmark::DoNotOptimize(make<GamePlayer>(state, GamePlayer::Role::Display, GamePlayer::Bounds::Weighed));
        });
    } catch (const proto::DecodeError&) {
        taking.isRefused = true;
    } catch (const PlayerStateTooLarge&) {
        taking.isRefused = true;
    }
    return taking;
}

/// Some hundreds of heroes, four teams of four.
std::string honestReply()
{
    auto state = smallworld::player();
    auto& profile = *state.profile;
    profile.cards.clear();
    for (int id = 1; id <= 400; ++id)
        profile.cards.push_back({id, "squire", 1});
    profile.teamEntries.clear();
    for (int team = 0; team < 4; ++team)
        profile.teamEntries.push_back({team, {4 * team + 1, 4 * team + 2, 4 * team + 3, 4 * team + 4}});
    return syncReply(std::move(state));
}

/// Gives the state `count` of its kind of entry: cards, heroes in each of four teams, or unlocked tarots.
void fill(proto::PlayerStateTO& state, const std::string& kind, std::size_t count)
{
    auto& profile = *state.profile;
    if (kind == "cards") {
        profile.cards.clear();
        profile.cards.resize(count);
    } else if (kind == "teams") {
        profile.teamEntries.clear();
        profile.teamEntries.resize(4);
        for (auto& team : profile.teamEntries)
            team.teamCardIds.assign(count, 1);
    } else {
        profile.tarotIds.assign(count, "t");
    }
}

/// The reply of the most entries that the game reads: as many as its frame bound leaves room for.
std::string hostileReply(const std::string& kind)
{
    const auto replyOf = [&kind](std::size_t count) {
        auto state = smallworld::player();
        fill(state, kind, count);
        return syncReply(std::move(state));
    };
    // An entry's bytes are told from two replies whose lengths are written in as many bytes: those of the parts
    // that hold the entries grow by a few bytes each on the way to the largest.
    constexpr std::size_t SOME = 1000;
    constexpr std::size_t LENGTHS = 32;
    const std::size_t some = replyOf(SOME).size();
    const std::size_t each = (replyOf(2 * SOME).size() - some) / SOME;
    auto reply = replyOf(SOME + (Constants::maxReplySize() - some - LENGTHS) / each);
    if (reply.size() > Constants::maxReplySize())
        throw std::logic_error("The hostile reply is over the bound of a reply's bytes");
    return reply;
}

/// A sum of the formula's first variable, or of ones, at most `bytes` long.
std::string sumOf(const proto::FormulaExpressionTO& formula, std::size_t bytes)
{
    const std::string_view variables = formula.variables.view();
    const std::string term = variables.empty() ? "1" : std::string(variables.substr(0, variables.find(',')));
    std::string sum = term;
    while (sum.size() + 1 + term.size() <= bytes)
        sum += "+" + term;
    return sum;
}

/// The small world's content, or the same with a line of evolutions 20,000 cards long, with the longest line that
/// the bound on card templates lets in, with a tarot card's properties nested 800,000 deep, with a formula of 32 KB,
/// or with formulas at their bounds, each and together.
std::string contentBytes(std::string_view kind)
{
    constexpr std::size_t LONGEST_FORMULA = 1024;
    constexpr std::size_t MOST_FORMULA_BYTES = 256 << 10;
    auto content = smallworld::content();
    if (kind == "longFormula") {
        auto& formula = content.formula.front();
        formula.expression = sumOf(formula, 32 << 10);
    } else if (kind == "formulasAtTheirBound") {
        // Sums of one letter, the most steps that a formula's bytes compile to, each as long as a formula may be, as
        // many as the bytes that the content's compiled formulas may take together.
        std::size_t bytes = 0;
        for (const auto& skill : content.leaderSkills) {
            for (const auto& formula : skill.formula)
                bytes += formula.expression.view().size();
        }
        const auto first = content.formula.front();
        content.formula.clear();
        while (bytes + LONGEST_FORMULA <= MOST_FORMULA_BYTES) {
            auto formula = first;
            formula.name = "sum" + std::to_string(content.formula.size());
            formula.expression = sumOf(formula, LONGEST_FORMULA);
            bytes += formula.expression.view().size();
            content.formula.push_back(std::move(formula));
        }
    } else if (kind == "longEvolutionLine" || kind == "lineWithinTheBounds") {
        auto card = content.cards.front();
        const int length = kind == "longEvolutionLine" ? 20'000 : 3'900;
        for (int stage = 0; stage < length; ++stage) {
            card.id = "lineStage" + std::to_string(stage);
            card.nextEvolutionCharacterCardId = "lineStage" + std::to_string(stage + 1);
            content.cards.push_back(card);
        }
    } else if (kind == "deepTarotProperties") {
        constexpr std::size_t DEPTH = 800'000;
        constexpr std::string_view LEVEL = R"({"damage":)";
        std::string properties;
        properties.reserve(DEPTH * (LEVEL.size() + 1) + 4);
        for (std::size_t level = 0; level < DEPTH; ++level)
            properties += LEVEL;
        content.tarots.front().properties = properties + "0.25" + std::string(DEPTH, '}');
    }
    return proto::encode(content);
}

/// As a sync takes a reply's content: decoded on a worker with the reply; handed to the store in a turn of the game
/// thread with the weighing of the reply's state, the small world's player with every tarot card of the content
/// unlocked, which the store's worker runs against the counts that the store will have, as it judges, builds and keeps
/// the content; then installed on the game thread, and the player built over it, without weighing it again, in the
/// same turn. Refused content ends it early.
Taking takeContent(Platform& platform, std::string_view bytes)
{
    std::optional<proto::GameContentTO> content;
    try {
        content = proto::decode<proto::GameContentTO>(bytes);
    } catch (const proto::DecodeError&) {
        return {.isRefused = true};
    }
    auto player = std::make_shared<proto::PlayerStateTO>(smallworld::player());
    for (const auto& tarot : content->tarots)
        player->profile->tarotIds.push_back(tarot.id);

    Owner owner;
    std::optional<bool> isRefused;
    std::string failure;
    const auto installed = [&] {
        try {
            benchmark::DoNotOptimize(make<GamePlayer>(*player, GamePlayer::Role::Display, GamePlayer::Bounds::Weighed));
        } catch (const std::exception& error) {
            failure = error.what();
        }
        isRefused = false;
    };
    const auto take = [&] {
        GameContent::instance().takeContent(
            std::move(*content), [player](const ContentCounts& counts) { checkPlayerStateBounds(*player, counts); },
            {owner, installed}, {owner, [&isRefused](const std::string&) { isRefused = true; }});
    };
    const double longest = runWatchingTurns(platform, take, [&isRefused] { return isRefused.has_value(); });
    if (!failure.empty())
        throw std::runtime_error("The player was not built over the content: " + failure);
    return {.longestMs = longest, .isRefused = isRefused.value_or(false)};
}

/// Throws unless the input was refused as expected, or taken: a figure of an input that the game did not go on with
/// would mean nothing.
void expectRefused(const std::string& what, const Taking& taking, bool expected)
{
    if (taking.isRefused != expected)
        throw std::runtime_error("The game " + std::string(taking.isRefused ? "refused " : "took ") + what);
}

} // namespace

void hostileInputs(benchmark::State& state)
{
    // The replies are made in the child, which has the settings that bound them.
    const auto measureState = [](const std::string& what, const std::function<std::string()>& makeReply,
                                 bool isRefused) {
        std::string reply;
        return holdInAChild(
            [&] {
                prepareContent();
                reply = makeReply();
            },
            [&] {
                const Taking taking = takeSyncReply(reply);
                expectRefused(what, taking, isRefused);
                return taking.longestMs;
            });
    };
    const Taken honest = measureState("the honest state", honestReply, false);
    state.counters["honestStateMs"] = honest.milliseconds;
    for (const std::string kind : {"cards", "teams", "tarots"}) {
        const Taken taken = measureState(
            "the state of " + kind, [&] { return hostileReply(kind); }, true);
        state.counters[kind + "StateMs"] = taken.milliseconds;
        state.counters[kind + "StateExtraMB"] = taken.addedMegabytes - honest.addedMegabytes;
    }

    // A configuration of the most bytes that are read, nested all the way, beside a real one: read in the turn that
    // its download ends in.
    const std::string real = R"({"gateways": [{"clientVersion": "1.0", "host": "localhost"}], "ports": [9000]})";
    const std::string nested =
        R"({"deep": )" + std::string(ParseClientConfigAsyncTask::MAX_SIZE - 32, '[') + R"(, "ports": [9000]})";
    const auto read = [](const std::string& text) {
        return [&text] {
            const double start = threadMilliseconds();
            benchmark::DoNotOptimize(ParseClientConfigAsyncTask::readClientConfig(text));
            return threadMilliseconds() - start;
        };
    };
    const Taken honestConfig = holdInAChild([] { new Platform; }, read(real));
    const Taken nestedConfig = holdInAChild([] { new Platform; }, read(nested));
    state.counters["honestConfigMs"] = honestConfig.milliseconds;
    state.counters["nestedConfigMs"] = nestedConfig.milliseconds;
    state.counters["nestedConfigExtraMB"] = nestedConfig.addedMegabytes - honestConfig.addedMegabytes;

    const auto measureContent = [](const std::string& kind, bool isRefused) {
        std::string bytes;
        Platform* platform = nullptr;
        return holdInAChild(
            [&] {
                platform = new Platform(Settings{.timeMode = TimeMode::Real});
                new GameContent;
                (new GameClock)->syncWithServerTime(1.5e12);
                bytes = contentBytes(kind);
            },
            [&] {
                const Taking taking = takeContent(*platform, bytes);
                expectRefused("the content " + kind, taking, isRefused);
                return taking.longestMs;
            });
    };
    const Taken honestContent = measureContent("honest", false);
    state.counters["honestContentMs"] = honestContent.milliseconds;
    // Those past the bounds are refused by the decoder, on its worker.
    for (const auto& [kind, isRefused] : std::vector<std::pair<std::string, bool>>{{"longEvolutionLine", true},
                                                                                   {"lineWithinTheBounds", false},
                                                                                   {"deepTarotProperties", true},
                                                                                   {"longFormula", true},
                                                                                   {"formulasAtTheirBound", false}}) {
        const Taken taken = measureContent(kind, isRefused);
        state.counters[kind + "Ms"] = taken.milliseconds;
        state.counters[kind + "ExtraMB"] = taken.addedMegabytes - honestContent.addedMegabytes;
    }
}

} // namespace tarrowind
