// Makes a target's inputs at its bounds from the honest ones of its corpus, so that a search starts from both: where
// a cost shows as well as where the game lives. `fuzz_seeds <target> <folder of honest inputs> <folder to fill>`.
// Each input is named after what it grew from, or after what it holds.

#include "base/Files.h"
#include "engine/assets/AssetManager.h"
#include "engine/render/Png.h"
#include "game/features/startup/ParseClientConfigAsyncTask.h"
#include "game/model/player/PlayerStateBounds.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/transfer/LocalStorage.h"
#include "proto/Frame.h"
#include "proto/GameContent.h"
#include "proto/Operations.h"
#include "proto/PlayerState.h"
#include "support/GrownContent.h"
#include "support/SampleAssets.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>

namespace tarrowind {
namespace {

/// By name.
using Inputs = std::map<std::string, std::string>;

/// The most that a list of a reply may hold of each, as the schema declares it.
constexpr std::size_t MOST_BOARD_SLOTS = 256;
constexpr std::size_t MOST_BOARD_PLAYERS = 10'000;
constexpr std::size_t MOST_WINS = 256;
constexpr std::size_t MOST_WIN_REWARDS = 256;
constexpr std::size_t MOST_MATCH_LAYERS = 64;
constexpr std::size_t MOST_LAYER_CARDS = 64;
constexpr std::size_t MOST_MAIL_BYTES = 4096;

template <class Message>
std::optional<Message> decoded(const std::string& bytes)
{
    try {
        return proto::decode<Message>(bytes);
    } catch (const proto::DecodeError&) {
        return std::nullopt;
    }
}

/// Copies the entries of `list` in turn until it holds `count`, each copy changed by `rename` with its place.
template <class List, class Rename>
void growTo(List& list, std::size_t count, const Rename& rename)
{
    const std::size_t originals = list.size();
    for (std::size_t place = originals; originals > 0 && place < count; ++place) {
        auto entry = list[place % originals];
        rename(entry, place);
        list.push_back(std::move(entry));
    }
}

constexpr auto SAME = [](auto&, std::size_t) {};

/// The honest content with the most cards, grown to the most that the game takes of each kind.
void growContent(const Inputs& honest, Inputs& made)
{
    std::optional<proto::GameContentTO> largest;
    for (const auto& [name, bytes] : honest) {
        auto content = decoded<proto::GameContentTO>(bytes);
        if (content && !content->cards.empty() && (!largest || content->cards.size() > largest->cards.size()))
            largest = std::move(content);
    }
    if (largest)
        made["content-at-its-bounds"] = proto::encode(grownContent(std::move(*largest), ContentGrowth::atTheBounds()));
}

/// Replies that bring mails, with as many as a reply may bring, each message as long as it may be.
void growMails(const Inputs& honest, Inputs& made)
{
    for (const auto& [name, bytes] : honest) {
        auto reply = decoded<proto::BaseResp>(bytes);
        if (!reply || reply->notifications.empty())
            continue;
        growTo(reply->notifications, NotificationManager::MAX_HELD, [](auto& mail, std::size_t place) {
            mail.sequencedTimestamp = fmt::format("{}-{}", std::string_view(mail.sequencedTimestamp), place);
        });
        for (auto& mail : reply->notifications) {
            std::string message{std::string_view(mail.message)};
            message.resize(MOST_MAIL_BYTES, '.');
            mail.message = message;
        }
        made[name + "-most-mails"] = proto::encode(*reply);
    }
}

/// Replies that bring the leaderboards, each board with as many slots and players as it may hold, and as many wins,
/// each with as many rewards, as a reply may bring.
void growLeaderboards(const Inputs& honest, Inputs& made)
{
    for (const auto& [name, bytes] : honest) {
        auto reply = decoded<proto::BaseResp>(bytes);
        if (!reply || !reply->respLeaderboardList || !reply->respLeaderboardList->leaderboards)
            continue;
        auto& boards = *reply->respLeaderboardList->leaderboards;
        for (auto* board : {&boards.monthly, &boards.weekly}) {
            if (!*board)
                continue;
            growTo((*board)->slots, MOST_BOARD_SLOTS, SAME);
            growTo((*board)->players, MOST_BOARD_PLAYERS, [](auto& player, std::size_t place) {
                player.accountId = fmt::format("{}-{}", std::string_view(player.accountId), place);
            });
        }
        growTo(boards.leaderboardWins, MOST_WINS,
               [](auto& win, std::size_t place) { win.year -= static_cast<std::int32_t>(place); });
        for (auto& win : boards.leaderboardWins)
            growTo(win.leaderboardReward, MOST_WIN_REWARDS, SAME);
        made[name + "-at-its-bounds"] = proto::encode(*reply);
    }
}

/// Replies that bring arena matches, each with as many layers and opponents as it may hold, and as many matches as
/// a player's state may hold the opponents of.
void growArena(const Inputs& honest, Inputs& made)
{
    for (const auto& [name, bytes] : honest) {
        auto reply = decoded<proto::BaseResp>(bytes);
        if (!reply)
            continue;
        auto* matches = reply->respMapMatchMaking    ? &reply->respMapMatchMaking->matchedMaps
                        : reply->respRefreshPvPMatch ? &reply->respRefreshPvPMatch->matchedMaps
                                                     : nullptr;
        if (!matches || matches->empty())
            continue;
        for (auto& match : *matches) {
            growTo(match.layers, MOST_MATCH_LAYERS,
                   [](auto& layer, std::size_t place) { layer.layerNumber = static_cast<std::int32_t>(place); });
            for (auto& layer : match.layers)
                growTo(layer.enemies, MOST_LAYER_CARDS, SAME);
        }
        // As many matches as fit, not more: past the bound the player lets the oldest go.
        constexpr std::size_t MATCHES = MAX_STATE_CARDS / (MOST_MATCH_LAYERS * MOST_LAYER_CARDS);
        if (matches->size() > MATCHES)
            matches->erase(matches->begin() + MATCHES, matches->end());
        growTo(*matches, MATCHES, [](auto& match, std::size_t place) {
            match.refId = fmt::format("{}-{}", std::string_view(match.refId), place);
        });
        made[name + "-at-its-bounds"] = proto::encode(*reply);
    }
}

/// The cards of a state that are not the player's own, which count against the same bound: the fighters and enemies
/// of its battle, and the opponents of its arena matches.
std::size_t othersCards(const proto::PlayerStateTO& state)
{
    std::size_t cards = 0;
    if (state.ongoingBattle) {
        cards += state.ongoingBattle->playerCharacters.size();
        for (const auto& layer : state.ongoingBattle->layers)
            cards += layer.enemies.size();
    }
    for (const auto& match : state.pvpMaps) {
        for (const auto& layer : match.layers)
            cards += layer.enemies.size();
    }
    return cards;
}

/// States with as many cards as a state may hold, its own and the others' together.
void growStates(const Inputs& honest, Inputs& made)
{
    for (const auto& [name, bytes] : honest) {
        auto state = decoded<proto::PlayerStateTO>(bytes);
        if (!state || !state->profile || state->profile->cards.empty())
            continue;
        int id = 0;
        for (const auto& card : state->profile->cards)
            id = std::max(id, card.id);
        const std::size_t others = othersCards(*state);
        if (others >= MAX_STATE_CARDS)
            continue;
        growTo(state->profile->cards, MAX_STATE_CARDS - others, [&id](auto& card, std::size_t) { card.id = ++id; });
        made[name + "-most-cards"] = proto::encode(*state);
    }
}

/// Frames as long as the target's reader takes, handed to it in large pieces, for as long as a search's input.
void makeFrames(Inputs& made)
{
    constexpr std::size_t SIZE_LIMIT = 1000;
    constexpr std::size_t LONGEST_INPUT = 1 << 20;
    std::string input(1, '\xff');
    const std::string frame =
        proto::encodeFrame({.proxy = "p", .header = "h", .body = std::string(SIZE_LIMIT - 20, 'b')});
    while (input.size() + frame.size() <= LONGEST_INPUT)
        input += frame;
    made["longest-frames"] = input;
}

/// Each honest formula repeated to the longest that the content holds, and one nested as deep as that allows.
void growFormulas(const Inputs& honest, Inputs& made)
{
    constexpr std::size_t LONGEST = 1024;
    for (const auto& [name, formula] : honest) {
        if (formula.empty() || formula.size() + 3 > LONGEST)
            continue;
        std::string grown = "(" + formula + ")";
        while (grown.size() + formula.size() + 3 <= LONGEST)
            grown += "+(" + formula + ")";
        made[name + "-longest"] = grown;
    }
    made["deepest"] = std::string(LONGEST / 2 - 1, '(') + "a" + std::string(LONGEST / 2 - 1, ')');
}

/// As many gateways and ports as a configuration may name, in as many bytes as it may take.
void makeConfiguration(Inputs& made)
{
    using Task = ParseClientConfigAsyncTask;
    constexpr std::size_t MOST_BYTES = 256 << 10;
    const std::size_t padding = MOST_BYTES / Task::MAX_GATEWAYS - 100;
    std::string gateways;
    for (std::size_t gateway = 0; gateway < Task::MAX_GATEWAYS; ++gateway) {
        gateways += fmt::format(R"({}{{"version": "1.0.{}", "environmentName": "dev", "url": "h{}{}"}})",
                                gateway == 0 ? "" : ", ", gateway, gateway, std::string(padding, 'x'));
    }
    std::string ports;
    for (std::size_t port = 0; port < Task::MAX_PORTS; ++port)
        ports += fmt::format("{}{}", port == 0 ? "" : ", ", 8000 + port);
    made["most-gateways-and-ports"] = fmt::format(R"({{"iOS": {{"gateways": [{}]}}, "ports": [{}]}})", gateways, ports);
}

/// A page as long as a page may be, nested as deep as it may, with as many tags as its bytes hold.
void makeNews(Inputs& made)
{
    constexpr std::size_t MOST_BYTES = 16 << 10;
    constexpr int DEEPEST = 128;
    std::string open = "<html><body>";
    std::string close = "</body></html>";
    for (int depth = 2; depth < DEEPEST; ++depth) {
        open += "<div>";
        close.insert(0, "</div>");
    }
    std::string page = open;
    for (int element = 0; page.size() + close.size() + 16 <= MOST_BYTES; ++element)
        page += element % 2 == 0 ? "<b>word</b> " : "<p class=a>x</p>";
    made["deepest-longest-page"] = page + close;
}

/// The honest preferences with as many more keys as the file's bytes hold.
void growPreferences(const Inputs& honest, Inputs& made)
{
    constexpr std::size_t MOST_BYTES = 1 << 20;
    for (const auto& [name, bytes] : honest) {
        LocalStorage::Preferences preferences;
        try {
            preferences = LocalStorage::decodePreferences(asBytes(bytes));
        } catch (const std::exception&) {
            continue;
        }
        // Weighed as each key is added, at its bytes and some for its record, then made to fit. Each value is one of
        // its own, as the file holds a repeated text once.
        std::size_t weighed = LocalStorage::encodePreferences(preferences).size();
        for (int key = 0; weighed < MOST_BYTES; ++key) {
            const auto [added, _] = preferences.insert_or_assign(fmt::format("key{}", key),
                                                                 fmt::format("{:04}{}", key, std::string(996, 'v')));
            weighed += added->first.size() + added->second.size() + 8;
        }
        auto encoded = LocalStorage::encodePreferences(preferences);
        while (encoded.size() > MOST_BYTES && !preferences.empty()) {
            preferences.erase(std::prev(preferences.end()));
            encoded = LocalStorage::encodePreferences(preferences);
        }
        made[name + "-fullest"] = asText(encoded);
    }
}

/// Packs at the bounds of an archive and of a load: as many entries as an archive may hold, and one picture with as
/// many pixels as one load may take.
void makePacks(Inputs& made)
{
    sample::Entries entries;
    const std::string tiny = sample::png(1, 1);
    for (int entry = 0; entry < 4095; ++entry)
        entries.emplace_back(fmt::format("SD/tiles/t{:04}.png", entry), tiny);
    made["most-entries"] = sample::zip(entries);

    // An atlas's picture, which has no mip-maps, of one row less than one load's pixels, beside a few of one pixel:
    // compressed, as the stored pictures of the samples are not.
    const auto picture = std::filesystem::temp_directory_path() / fmt::format("largest-{}.png", getpid());
    constexpr int WIDTH = 4096;
    saveAsPng(Bitmap::filled(WIDTH, int(AssetManager::MAX_PIXELS_TOGETHER / WIDTH) - 1, 0xFF00FF), picture);
    sample::Entries largest;
    for (int entry = 0; entry < 4; ++entry)
        largest.emplace_back(fmt::format("SD/map/small{}.png", entry), tiny);
    largest.emplace_back("SD/map/largest.png", std::string(asText(readWholeFile(picture))));
    largest.emplace_back("SD/map/largest.xml", sample::atlasXml({"tile"}));
    std::filesystem::remove(picture);
    made["largest-load"] = sample::zip(largest);
}

const std::map<std::string, std::function<void(const Inputs&, Inputs&)>, std::less<>> MAKERS = {
    {"content", growContent},
    {"messages",
     [](const Inputs& honest, Inputs& made) {
         growContent(honest, made);
         growMails(honest, made);
         growLeaderboards(honest, made);
     }},
    {"mails", growMails},
    {"leaderboards", growLeaderboards},
    {"arena", growArena},
    {"playerState", growStates},
    {"frames", [](const Inputs&, Inputs& made) { makeFrames(made); }},
    {"formulas", growFormulas},
    {"configuration", [](const Inputs&, Inputs& made) { makeConfiguration(made); }},
    {"news", [](const Inputs&, Inputs& made) { makeNews(made); }},
    {"preferences", growPreferences},
    {"packs", [](const Inputs&, Inputs& made) { makePacks(made); }},
};

} // namespace
} // namespace tarrowind

int main(int argc, char* argv[])
{
    using namespace tarrowind;
    const auto maker = argc == 4 ? MAKERS.find(argv[1]) : MAKERS.end();
    if (maker == MAKERS.end()) {
        std::cerr << "Usage: " << argv[0] << " <target> <folder of honest inputs> <folder to fill>\n";
        return 2;
    }
    Inputs honest;
    for (const auto& file : std::filesystem::directory_iterator(argv[2]))
        honest[file.path().filename().string()] = asText(readWholeFile(file.path()));
    Inputs made;
    maker->second(honest, made);
    std::filesystem::create_directories(argv[3]);
    for (const auto& [name, bytes] : made)
        replaceFile(std::filesystem::path(argv[3]) / name, asBytes(bytes));
    std::cerr << made.size() << " inputs at the bounds of " << argv[1] << " in " << argv[3] << '\n';
}
