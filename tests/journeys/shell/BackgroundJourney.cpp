/*
 * Sends the running game to the background and back, and checks what the player hears and sees.
 * One test follows the music's channel across the pause. The other comes back a day later, answers
 * the popup that asks for a reload, and watches the old map frame by frame until it is torn down.
 * Both switch the state through the platform's lifecycle.
 */
#include "game/core/Constants.h"
#include "game/core/SingletonBase.h"
#include "game/features/startup/PreloaderScene.h"
#include "game/features/worldmap/ButtonLocationMap.h"
#include "game/features/worldmap/TimedLocationButtonContainer.h"
#include "game/shell/GameMenuScene.h"
#include "game/shell/navbar/BottomNavBar.h"
#include "game/shell/navbar/InfoBanner.h"
#include "game/shell/navbar/RightNavBar.h"
#include "game/ui/popups/ErrorPopup.h"
#include "platform/Lifecycle.h"
#include "platform/Platform.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundOutput.h"
#include "support/driver/Journey.h"

namespace tarrowind {

TEST_F(Journey, TheMusicStopsInTheBackgroundAndResumesInPlace)
{
    game.start("mid");
    game.runFor(5000);
    // A reference, so the checks below see the list as it changes.
    const auto& channels = game.platform().sound().channels();
    ASSERT_EQ(channels.size(), 1U);
    const double position = channels[0]->position();
    EXPECT_GT(position, 4000);

    game.platform().lifecycle().setActive(false);
    game.runFor(60'000);
    EXPECT_THAT(channels, testing::IsEmpty());
    game.platform().lifecycle().setActive(true);

    ASSERT_EQ(channels.size(), 1U);
    // A minute has passed in the background, yet the position may differ by 1 at most: the music
    // waited and did not run on.
    EXPECT_NEAR(channels[0]->position(), position, 1);
    game.runFor(2000);
    EXPECT_GT(channels[0]->volume(), 0);
}

namespace {

/// Whether the player sees something of it: itself and every parent visible and not clear.
bool isSeen(const DisplayObject& object)
{
    // One hidden or fully clear parent is enough to hide everything below it, so the walk goes up
    // to the topmost one.
    for (const DisplayObject* shown = &object; shown; shown = shown->parent()) {
        if (!shown->visible() || shown->alpha() == 0)
            return false;
    }
    return true;
}

} // namespace

// On a Friday afternoon, when the fair and the other events run and show their markers.
TEST_F(Journey, AReloadAfterADayAwayLeavesTheMapAsItStoodUnderItsPopup)
{
    game.settings.virtualStartTime += 2 * 86'400'000.0;
    game.start("all");
    game.runFor(2000);
    const auto scene = game.find<GameMenuScene>();
    const auto buttons = game.find<ButtonLocationMap>();
    // Both are dereferenced below, so the test ends here if either is missing.
    ASSERT_TRUE(scene && buttons);
    // Holding these parts keeps them alive through the teardown, so they can be asked about in
    // each frame.
    const std::vector<std::shared_ptr<DisplayObject>> hud{game.find<InfoBanner>(), game.find<BottomNavBar>(),
                                                          game.find<RightNavBar>()};
    std::vector<std::shared_ptr<ILocationButtonContainer>> timedMarkers;
    std::ranges::copy_if(buttons->battleLocationButtons(), std::back_inserter(timedMarkers),
                         [](const auto& button) { return dynamic_cast<TimedLocationButtonContainer*>(button.get()); });
    EXPECT_THAT(timedMarkers, testing::Not(testing::IsEmpty()));

    game.platform().lifecycle().setActive(false);
    game.skipTime(24 * Constants::ONE_HOUR_IN_MILLISECONDS);
    game.platform().lifecycle().setActive(true);
    game.waitFor<ErrorPopup>();
    game.runFor(1000);
    game.screenshot("reload-after-a-day-popup");
    game.tap("Reload");

    // Every frame until the preloader stands alone: the labels, the fair's tents and the HUD stay hidden as the
    // popup left them, and none of them comes back only to be torn down.
    int frame = 0;
    // The limit of 200 frames ends the loop if the old scene never goes, and the check after it
    // then fails.
    for (; !scene->isDisposed() && frame < 200; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_FALSE(isSeen(*buttons)) << "the map's labels and markers";
        for (const auto& part : hud)
            EXPECT_FALSE(isSeen(*part)) << getClassName(*part);
        if (frame == 20 || frame == 40)
            game.screenshot("reload-after-a-day-frame-" + std::to_string(frame));
        // The step comes last, so frame 0 is the state right after the tap.
        game.runFrames(1);
    }
    EXPECT_LT(frame, 200);
    EXPECT_TRUE(game.find<PreloaderScene>());
    game.waitForScene("GAME_MENU");
    game.runFor(2000);
    game.screenshot("reload-after-a-day-new-menu");
    // The map is looked up anew, because the one held above belonged to the scene that is gone.
    EXPECT_EQ(std::ranges::count_if(game.find<ButtonLocationMap>()->battleLocationButtons(),
                                    [](const auto& button) {
                                        return dynamic_cast<TimedLocationButtonContainer*>(button.get()) != nullptr;
                                    }),
              std::ssize(timedMarkers))
        << "the events' markers are all back on the new map";
}

} // namespace tarrowind
