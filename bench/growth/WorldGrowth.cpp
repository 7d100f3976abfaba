// The inputs that the game server's world holds: the content, the shop's products, the leaderboards and the arena,
// each grown in a world of its own that a server of its own serves.

#include "Growth.h"
#include "devserver/GameServer.h"
#include "devserver/Periods.h"
#include "game/features/arena/layers/PVPLayers.h"
#include "game/features/leaderboards/LeaderBoardMenu.h"
#include "game/features/leaderboards/popups/LeaderBoardWinResultPopup.h"
#include "game/features/rewards/daily/DailyRewardCalendarPopUp.h"
#include "game/features/rewards/daily/DailyRewardPopUp.h"
#include "game/features/shop/screen/ShopContent.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/pvp/PvPMapMatch.h"
#include "game/shell/MenuAssetsLoadingScreen.h"
#include "support/driver/Driver.h"
#include "support/driver/MapSteps.h"

#include <cmath>

namespace tarrowind {
namespace {

constexpr char ARENA[] = "crownArena";
/// The most layers that a match may hold, as the schema declares it.
constexpr int MOST_MATCH_LAYERS = 64;
/// Of the arena at its honest size: as many as the bound lets grow sixteen times, one fewer than the sample's five.
constexpr int HONEST_LAYERS = MOST_MATCH_LAYERS / GROWTH;
/// The most leaderboard wins that a reply may bring, as the schema declares it.
constexpr int MOST_WINS = 256;

/// Renames the copy of a row by its id.
constexpr auto BY_ID = [](auto& row, int copy) { row.id = copyName(row.id, copy); };

/// The content's tables grown `factor` times, each within its bound: the card, skill and leader skill templates, the
/// enchant patterns and named formulas, the locations and events, the shop's products and collections, the
/// resources, the daily rewards, the dialogues, the pages of the rules, the honour ranks (each copy a band above the
/// last) and every language's texts and dialogue texts. A copy names the originals where it names other entries, and
/// the flash sales sell the copies of their products too. The tarot cards and the races (one for each kind that the
/// game knows, and their bonuses), the languages and the player levels, a ladder that the player climbs, stay as
/// they are.
void growContent(ServedWorld& world, int factor)
{
    auto& content = world.content;
    grow(content.resources, factor, BY_ID);
    int highestBand = 0;
    for (const auto& row : content.leaderboardRankMonths)
        highestBand = std::max(highestBand, row.leaderboardRank->honourNeeded);
    grow(content.leaderboardRankMonths, factor, [highestBand](auto& row, int copy) {
        row.leaderboardRank->honourNeeded += copy * (highestBand + 1);
        row.leaderboardRank->rankName = copyName(row.leaderboardRank->rankName, copy);
    });
    for (auto& language : content.dialogTexts)
        grow(language.texts, factor, BY_ID);
    grow(content.cards, factor, BY_ID);
    grow(content.skills, factor, BY_ID);
    grow(content.leaderSkills, factor, BY_ID);
    grow(content.enchantPatterns, factor, BY_ID);
    grow(content.formula, factor, [](auto& row, int copy) { row.name = copyName(row.name, copy); });
    grow(content.locations, factor, BY_ID);
    grow(content.timedLocations, factor, BY_ID);
    grow(content.cardCollections, factor, BY_ID);
    grow(content.dailyRewards, factor, [](auto&, int) {});
    grow(content.dialogs, factor, [](auto& row, int copy) { row.dialogId = copyName(row.dialogId, copy); });
    grow(content.gameBibleData, factor, BY_ID);
    for (auto& language : content.langTexts)
        grow(language.texts, factor, BY_ID);
    grow(content.shopProductTO, factor, BY_ID);
    for (auto& sale : world.server.flashSales)
        grow(sale.items, factor, [](auto& item, int copy) { item = copyName(item, copy); });
}

/// Only the shop's products, and the sales' lists of them.
void growShop(ServedWorld& world, int factor)
{
    grow(world.content.shopProductTO, factor, BY_ID);
    for (auto& sale : world.server.flashSales)
        grow(sale.items, factor, [](auto& item, int copy) { item = copyName(item, copy); });
}

/// The leaderboards' other players (the ranked ones, with the names that they are made of so that as many are told
/// apart, and the arena's rivals, who stand on the boards too), and the boards' prize bands.
void growLeaderboards(ServedWorld& world, int factor)
{
    auto& server = world.server;
    server.rankedPlayerCount = server.rankedPlayerCount.value_or(0) * factor;
    const int names = static_cast<int>(std::ceil(std::sqrt(factor)));
    grow(server.rankedFirstNames, names, [](auto& name, int copy) { name = copyName(name, copy); });
    grow(server.rankedFamilyNames, names, [](auto& name, int copy) { name = copyName(name, copy); });
    grow(server.rivalNames, factor, [](auto& name, int copy) { name = copyName(name, copy); });
    grow(server.weeklySlots, factor, [](auto&, int) {});
    grow(server.monthlySlots, factor, [](auto&, int) {});
}

/// The players of a board that the game holds.
std::size_t playersOf(const std::optional<LeaderBoardPeriodData>& board)
{
    std::size_t players = 0;
    for (const auto& slot : board ? board->slots() : std::vector<LeaderBoardSlotData>{})
        players += slot.children().size();
    return players;
}

/// The arena's first layers, as many as let it grow sixteen times within a match's bound, each held by a rival of its
/// own share as in the sample world, and then `factor` times as many. A rival is dealt cards of a rarity that grows
/// with his number, so the rivals past the sample's rarities hold their layers with no cards.
void growArena(ServedWorld& world, int factor)
{
    std::size_t rivalsPerLayer = 0;
    for (auto& location : world.content.locations) {
        if (!location.isPvP.value_or(false))
            continue;
        rivalsPerLayer = world.server.rivalNames.size() / location.layers.size();
        location.layers.resize(HONEST_LAYERS);
        const auto originals = location.layers;
        for (int copy = 1; copy < factor; ++copy) {
            for (auto layer : originals) {
                layer.layerNumber = static_cast<int>(location.layers.size());
                location.layers.push_back(std::move(layer));
            }
        }
    }
    world.server.rivalNames.resize(HONEST_LAYERS * rivalsPerLayer);
    grow(world.server.rivalNames, factor, [](auto& name, int copy) { name = copyName(name, copy); });
}

/// A player who has everything, in the world grown so: `setUp` readies the game, and `take` is measured.
Growth inTheWorld(int factor, void (*growWorld)(ServedWorld&, int),
                  const std::function<void(Driver&, GrownServer&)>& setUp,
                  const std::function<void(Driver&, GrownServer&)>& take)
{
    std::unique_ptr<GrownServer> server;
    return inAGame(
        [&](Driver& game) {
            ServedWorld world = ServedWorld::sample();
            growWorld(world, factor);
            server = std::make_unique<GrownServer>(game, world);
            server->installAccount("all");
            setUp(game, *server);
        },
        [&](Driver& game) {
            take(game, *server);
            game.quit();
            server.reset();
        });
}

/// On the map, settled.
void onTheMap(Driver& game, GrownServer& server)
{
    server.launch();
    game.waitForScene("GAME_MENU");
    game.runFor(1000);
}

/// The boards grown `boards` times, with a win for each of so many weeks and months that have ended, each claimed in
/// its popup; then the boards.
Growth leaderboardsIn(int boards, int periods)
{
    return inTheWorld(
        boards, growLeaderboards,
        [periods](Driver& game, GrownServer& server) {
            // After the start, which asks for the boards too.
            onTheMap(game, server);
            server.server().editAccount([&](proto::StoredAccount& account) {
                auto week = devserver::Period::weekAt(server.server().now());
                auto month = devserver::Period::monthAt(server.server().now());
                for (int win = 0; win < periods; ++win) {
                    week = week.previous();
                    month = month.previous();
                    for (const auto& period : {week, month})
                        account.progress->honour.push_back(
                            {.monthly = period.monthly, .start = period.start, .points = 1'000'000});
                }
            });
        },
        [boards, periods](Driver& game, GrownServer&) {
            // Each win's popup claimed in turn, and then the boards.
            game.tap("button_leaderboard");
            for (auto win = game.waitFor<LeaderBoardWinResultPopup>(); win;
                 win = game.find<LeaderBoardWinResultPopup>()) {
                game.waitUntil("the claim button", [&] { return win->getChildByName("claimButton")->touchable(); });
                game.tap(*win->getChildByName("claimButton"));
                game.waitUntil("the next win or the boards", [&] {
                    const auto next = game.find<LeaderBoardWinResultPopup>();
                    return (next && next != win) || (!next && game.find("leaderBoardTabs"));
                });
            }
            game.runFor(2000);
            const auto menu = game.find<LeaderBoardMenu>();
            const auto data = menu ? menu->data() : nullptr;
            // A board holds as many players as its bands have places.
            const auto& sample = ServedWorld::sample().server;
            std::size_t places = 0;
            for (const auto& slot : sample.monthlySlots)
                places += std::size_t(std::max(slot.places, 0));
            const std::size_t players = std::size_t(sample.rankedPlayerCount.value_or(0)) + sample.rivalNames.size();
            expectArrived("players of the month's board", data ? playersOf(data->monthlyData()) : 0,
                          std::size_t(boards) * std::min(places, players));
            expectArrived("wins", data ? data->winData().size() : 0, std::size_t(2 * periods));
        });
}

} // namespace

void contentGrowth(benchmark::State& state)
{
    reportStartGrowth(state, GROWTH, [](int factor) {
        return inTheWorld(
            factor, growContent, [](Driver& game, GrownServer&) { game.showsDailyReward = true; },
            [factor](Driver& game, GrownServer& server) {
                server.launch();
                game.waitForScene("GAME_MENU");
                // The calendar opens by itself on the first arrival of the day; the day is claimed, and the map made
                // again behind it.
                game.waitFor<DailyRewardCalendarPopUp>();
                game.runFor(2000);
                game.tap("todayTile");
                game.waitFor<DailyRewardPopUp>();
                game.tap("claimButton");
                game.waitUntilGone<DailyRewardPopUp>();
                game.waitUntilGone<DailyRewardCalendarPopUp>();
                game.runFor(1000);
                // The next start reads the content that this one kept.
                server.launch();
                game.waitForScene("GAME_MENU");
                game.runFor(1000);
                const auto& sample = ServedWorld::sample().content;
                expectArrived("days of rewards", GameContent::instance().dailyRewards().size(),
                              sample.dailyRewards.size() * std::size_t(factor));
            });
    });
}

void shopGrowth(benchmark::State& state)
{
    reportGrowth(state, GROWTH, [](int factor) {
        return inTheWorld(factor, growShop, onTheMap, [factor](Driver& game, GrownServer&) {
            game.tap("button_shop");
            game.waitFor<ShopContent>();
            game.waitUntil("the sale's answer", [&game] { return !game.find<MenuAssetsLoadingScreen>(); });
            game.runFor(2000);
            expectArrived("products", GameContent::instance().shopProducts().size(),
                          ServedWorld::sample().content.shopProductTO.size() * std::size_t(factor));
        });
    });
}

void leaderboardGrowth(benchmark::State& state)
{
    reportGrowth(state, GROWTH, [](int factor) { return leaderboardsIn(factor, 1); });
}

void leaderboardWinGrowth(benchmark::State& state)
{
    // From a week's win and a month's to as many as a reply may bring.
    reportGrowth(state, MOST_WINS / 2, [](int factor) { return leaderboardsIn(1, factor); });
}

void arenaGrowth(benchmark::State& state)
{
    reportGrowth(state, GROWTH, [](int factor) {
        return inTheWorld(factor, growArena, onTheMap, [factor](Driver& game, GrownServer&) {
            showOnMap(game, ARENA);
            game.tap(ARENA);
            game.tap("layers");
            game.waitFor<PVPLayers>();
            game.runFor(2000);
            const auto& arenas = GameContent::instance().getAllNormalLocations();
            expectArrived("layers of the arena", arenas.contains(ARENA) ? arenas.find(ARENA)->second->layers.size() : 0,
                          std::size_t(factor * HONEST_LAYERS));
            const auto match = game.player().getPvPLocationMatch(ARENA);
            expectArrived("layers of the arena's match", match ? match->pvpMapLayers().size() : 0,
                          std::size_t(factor * HONEST_LAYERS));
        });
    });
}

} // namespace tarrowind
