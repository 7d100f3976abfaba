/*
 * Follows the preloader through a real start and then through one staged by hand. The first test
 * slows the player's sync and reads the progress line, the tips and the fade to the menu. The
 * second feeds the scene its events directly, so it stays up long enough to watch the tips and tap
 * the sound toggle.
 */
#include "engine/ui/controls/Label.h"
#include "game/events/LoadingEvents.h"
#include "game/events/SceneEvents.h"
#include "game/features/startup/PreloaderScene.h"
#include "game/model/player/GamePlayer.h"
#include "game/shell/GameMenuScene.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/RandomTextSwappingComponent.h"
#include "support/driver/Journey.h"

namespace tarrowind {
namespace {

using PreloaderOnEachScreen = JourneyOnEachScreen;
INSTANTIATE_TEST_SUITE_P(Screens, PreloaderOnEachScreen, EACH_SCREEN);

TEST_F(Journey, ThePreloaderFollowsTheLoadingAndFadesToTheMenu)
{
    game.installAccount("mid");
    // Holds the sync back for 4 seconds, so that after 1.5 seconds the line is still empty and no
    // tip is shown.
    game.addFault({.operation = proto::ReqRepType::SyncPlayer, .delay = 4000});
    game.launch();
    const auto preloader = game.waitFor<PreloaderScene>();
    const auto line = game.find("progressLine");
    const auto tips = std::dynamic_pointer_cast<Label>(preloader->getChildByName("tips"));
    game.runFor(1500);
    game.screenshot("preloader-logo");
    EXPECT_EQ(line->scaleX(), 0);
    EXPECT_EQ(tips->text(), "");
    EXPECT_FALSE(game.find("soundToggle"));

    game.waitFor<GameMenuScene>();
    // Checked within the fade: the menu already exists while the preloader is still partly
    // visible.
    game.runFor(200);
    EXPECT_EQ(line->scaleX(), 1);
    EXPECT_NE(tips->text(), "");
    EXPECT_THAT(preloader->alpha(), testing::AllOf(testing::Gt(0), testing::Lt(1)));

    game.waitForScene("GAME_MENU");
    EXPECT_TRUE(preloader->isDisposed());
}

// Loading takes no virtual time, so this one holds the scene still by hand.
TEST_P(PreloaderOnEachScreen, TipsTakeTurnsAndTheToggleSwitchesMusicAndEffects)
{
    game.start();
    Scope loading;
    PreloaderAssets::manager().enqueueEmbedded("preloader");
    PreloaderAssets::manager().loadQueue(loading, [] {});
    // The pack must be loaded before the transfer below, as the scene draws on it.
    game.waitUntil("the preloader's pack", [] { return !PreloaderAssets::manager().isLoading(); });

    game.dispatch(SceneTransferEvent(SceneTransferEvent::SCENE_PRELOADER));
    game.runFor(2500);
    // Sent once the scene is up, because its listeners do not exist earlier.
    game.dispatch(PlayerSyncEvent(PlayerSyncEvent::PLAYER_SYNCED));
    game.dispatch(SetPreloaderTextEvent("Downloading 4.00 of 8.00 MB"));
    game.dispatch(ResourcesEvent(ResourcesEvent::RESOURCE_LOADING_PROGRESS, 0.5));
    game.runFor(1500);
    screenshot("preloader-tips");
    EXPECT_TRUE(game.shows("Downloading 4.00"));
    EXPECT_EQ(game.find("progressLine")->width(), 40);

    const auto tips = game.find<RandomTextSwappingComponent>();
    // A copy of the text, as the component goes on to replace its own.
    const std::string first = tips->text();
    game.runFor(3500);
    EXPECT_NE(tips->text(), first);

    game.tap("soundToggle");
    const auto& setting = game.player().playerTokens().setting();
    // One tap has to turn off music and effects together, both in the player's saved setting and
    // in the audio helper.
    EXPECT_FALSE(setting.musicOnOrDefault() || setting.soundOnOrDefault());
    EXPECT_FALSE(AudioHelper::instance().musicOn() || AudioHelper::instance().soundOn());
}

} // namespace
} // namespace tarrowind
