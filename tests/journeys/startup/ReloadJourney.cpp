#include "game/features/battle/models/BattleModel.h"
#include "journeys/startup/StartUpFixture.h"
#include "proto/Account.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/BattleSteps.h"

namespace tarrowind {

TEST_F(StartUp, AnUnfinishedBattleGoesOnAtItsLayer)
{
    game.start("mid");
    enterLocation(game, "ghastlands2");
    const auto layer = [&] { return game.get<BattleModel>().currentPhaseNum(); };
    game.waitUntil(
        "the second layer", [&] { return layer() == 1; }, 300'000);
    game.expectInSyncWithServer();

    game.restart("BATTLE");
    waitForFight(game);

    EXPECT_EQ(layer(), 1);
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
        account.progress->state->ongoingBattle.emplace().locationId = "ghastlands2";
    });
    game.errors.expect("ghastlands2");

    game.restart();

    EXPECT_EQ(game.errors.linesWith("LoadWorldMapAsyncTask complete"), 1);
}

TEST_F(StartUp, EveryStartReportsTheSettingsOnce)
{
    game.start("mid");

    EXPECT_EQ(audits(game, proto::AuditChangeType::UpdateSetting).size(), 1);
}

} // namespace tarrowind
