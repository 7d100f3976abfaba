/*
 * Breaks off a running session by a restart or a reload, in a battle or during the start itself,
 * and checks that the game finds its way back. The battle to return to comes from the state held
 * by the server, which a test can edit between two starts. The log and the requests sent show
 * which way the game took.
 */
#include "game/features/battle/models/BattleModel.h"
#include "journeys/startup/StartUpFixture.h"
#include "proto/Account.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/BattleSteps.h"

#include <fmt/format.h>

#include <algorithm>

namespace tarrowind {

TEST_F(StartUp, AnUnfinishedBattleGoesOnAtItsLayer)
{
    game.start("mid");
    enterLocation(game, "ghastlands2");
    // Layers count from zero, so the second is 1.
    const auto layer = [&] { return game.get<BattleModel>().currentPhaseNum(); };
    game.waitUntil(
        "the second layer", [&] { return layer() == 1; }, 300'000);
    game.expectInSyncWithServer();

    game.restart("BATTLE");
    waitForFight(game);

    EXPECT_EQ(layer(), 1);
    // Still the one request from before the restart: the battle is resumed, not entered again.
    EXPECT_EQ(requestsOf(game, proto::ReqRepType::EnterLocation).size(), 1);
    EXPECT_TRUE(std::ranges::any_of(game.host().posts(), [](const auto& post) {
        return post.body.find(R"("layerNumber":1)") != std::string::npos;
    }));
}

TEST_F(StartUp, AReloadFromABattleReturnsToIt)
{
    game.start("mid");
    enterLocation(game, "ghastlands2");
    game.server().bumpContentVersion();

    answer("Something new has arrived");
    game.waitForScene("PRELOADER");
    waitForFight(game);

    EXPECT_EQ(game.errors.linesWith("updated game content"), 2);
}

TEST_F(StartUp, ABattleWithoutLayersLeadsToTheGameMenu)
{
    install();
    game.server().editAccount([](proto::StoredAccount& account) {
        // Names a location but adds no layers, so there is nothing to resume.
        account.progress->state->ongoingBattle.emplace().locationId = "ghastlands2";
    });
    game.errors.expect("ghastlands2");

    game.restart();

    EXPECT_EQ(game.errors.linesWith("LoadWorldMapAsyncTask complete"), 1);
}

TEST_F(StartUp, AReloadAtAnyMomentOfTheStartStillLeadsIntoTheGame)
{
    game.start("mid");
    // Each start is broken off one line of its log later than the one before, until one reaches its end first. A
    // turn may write several lines, so some moments come twice; none is left out.
    const auto hasEnded = [&](std::size_t from) {
        const auto& log = game.errors.log();
        return std::any_of(log.begin() + static_cast<std::ptrdiff_t>(from), log.end(), [](const std::string& line) {
            return line.starts_with("GameLoginAndLoadCommand") && line.ends_with(": All complete.");
        });
    };
    for (std::size_t moment = 1;; ++moment) {
        forceReload(game);
        // Taken after the reload, so that hasEnded() cannot mistake the end of an earlier start
        // for this one's. With start at 40 and moment 3, the wait ends at 43 lines.
        const std::size_t start = game.errors.log().size();
        game.waitUntil(fmt::format("line {} of the start, or its end", moment),
                       [&] { return game.errors.log().size() >= start + moment || hasEnded(start); });
        if (hasEnded(start))
            break;
    }

    game.waitForScene("GAME_MENU");
    game.expectInSyncWithServer();
}

TEST_F(StartUp, EveryStartReportsTheSettingsOnce)
{
    game.start("mid");

    EXPECT_EQ(audits(game, proto::AuditChangeType::UpdateSetting).size(), 1);
}

} // namespace tarrowind
