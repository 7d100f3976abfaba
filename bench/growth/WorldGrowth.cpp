// The inputs that the game server's world holds: the content, the shop's products, the leaderboards and the arena,
// each grown in a world of its own that a server of its own serves.

#include "Growth.h"
#include "devserver/GameServer.h"
#include "devserver/Periods.h"
#include "game/features/arena/layers/PVPLayers.h"
#include "game/features/leaderboards/popups/LeaderBoardWinResultPopup.h"
#include "game/features/rewards/daily/DailyRewardCalendarPopUp.h"
#include "game/features/shop/screen/ShopContent.h"
#include "game/model/content/GameContent.h"
#include "game/shell/MenuAssetsLoadingScreen.h"
#include "support/driver/Driver.h"
#include "support/driver/MapSteps.h"

#include <cmath>

namespace tarrowind {
namespace {

constexpr char ARENA[] = "crownArena";
/// Of the sample's arena.
constexpr int ARENA_LAYERS = 5;
/// The most layers that a match may hold, as the schema declares it.
constexpr int MOST_MATCH_LAYERS = 64;

/// Renames the copy of a row by its id.
constexpr auto BY_ID = [](auto& row, int copy) { row.id = copyName(row.id, copy); };

/// The content's tables grown `factor` times, each within its bound: the card, skill and leader skill templates, the
/// enchant patterns and named formulas, the locations and events, the shop's products and collections, the daily
/// rewards, the dialogues, the pages of the rules, and every language's texts. A copy names the originals where it
/// names other entries, and the flash sales sell the copies of their products too. The tarot cards (one for each
/// kind that the game knows), the player levels, the races, resources and honour ranks stay as they are.
void growContent(ServedWorld& world, int factor)
{
    auto& content = world.content;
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

/// The leaderboards' other players, and the names that they are made of so that as many are told apart.
void growLeaderboards(ServedWorld& world, int factor)
{
    auto& server = world.server;
    server.rankedPlayerCount = server.rankedPlayerCount.value_or(0) * factor;
    const int names = static_cast<int>(std::ceil(std::sqrt(factor)));
    grow(server.rankedFirstNames, names, [](auto& name, int copy) { name = copyName(name, copy); });
    grow(server.rankedFamilyNames, names, [](auto& name, int copy) { name = copyName(name, copy); });
}

/// The arena's layers, each held by a rival of its own share as in the sample world. A rival is dealt cards of a
/// rarity that grows with his number, so the rivals past the sample's rarities hold their layers with no cards.
void growArena(ServedWorld& world, int factor)
{
    for (auto& location : world.content.locations) {
        if (!location.isPvP.value_or(false))
            continue;
        const auto originals = location.layers;
        for (int copy = 1; copy < factor; ++copy) {
            for (auto layer : originals) {
                layer.layerNumber = static_cast<int>(location.layers.size());
                location.layers.push_back(std::move(layer));
            }
        }
    }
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

} // namespace

void contentGrowth(benchmark::State& state)
{
    reportGrowth(state, GROWTH, [](int factor) {
        return inTheWorld(
            factor, growContent, [](Driver& game, GrownServer&) { game.showsDailyReward = true; },
            [factor](Driver& game, GrownServer& server) {
                server.launch();
                game.waitForScene("GAME_MENU");
                // The calendar opens by itself on the first arrival of the day.
                game.waitFor<DailyRewardCalendarPopUp>();
                game.runFor(2000);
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
    // Honour in a week and a month that have ended, each a win, beside the boards' players.
    reportGrowth(state, GROWTH, [](int factor) {
        return inTheWorld(
            factor, growLeaderboards,
            [factor](Driver& game, GrownServer& server) {
                // After the start, which asks for the boards too.
                onTheMap(game, server);
                server.server().editAccount([&](proto::StoredAccount& account) {
                    auto week = devserver::Period::weekAt(server.server().now());
                    auto month = devserver::Period::monthAt(server.server().now());
                    for (int win = 0; win < factor; ++win) {
                        week = week.previous();
                        month = month.previous();
                        for (const auto& period : {week, month})
                            account.progress->honour.push_back(
                                {.monthly = period.monthly, .start = period.start, .points = 1'000'000});
                    }
                });
            },
            [](Driver& game, GrownServer&) {
                game.tap("button_leaderboard");
                game.waitFor<LeaderBoardWinResultPopup>();
                game.runFor(3000);
            });
    });
}

void arenaGrowth(benchmark::State& state)
{
    reportGrowth(state, std::min(GROWTH, MOST_MATCH_LAYERS / ARENA_LAYERS), [](int factor) {
        return inTheWorld(factor, growArena, onTheMap, [factor](Driver& game, GrownServer&) {
            showOnMap(game, ARENA);
            game.tap(ARENA);
            game.tap("layers");
            game.waitFor<PVPLayers>();
            game.runFor(2000);
            const auto& arenas = GameContent::instance().getAllNormalLocations();
            expectArrived("layers of the arena", arenas.contains(ARENA) ? arenas.find(ARENA)->second->layers.size() : 0,
                          std::size_t(factor * ARENA_LAYERS));
        });
    });
}

} // namespace tarrowind
