/*
 * Starts the game for a measurement and moves its map by simulated strokes, checking that the map
 * really moved so that a figure is not taken from a still picture.
 */
#include "Play.h"

#include "engine/display/Stage.h"
#include "game/features/worldmap/WorldMap.h"
#include "platform/Platform.h"
#include "platform/sound/SoundOutput.h"
#include "support/driver/Driver.h"

namespace tarrowind {

void startAsShipped(Driver& game, const char* preset)
{
    game.settings.decodeImagesWhenDrawn = false;
    game.preparePlatform = [](Platform& platform) { platform.sound().mixIntoMemory(); };
    game.start(preset);
}

void dragAroundTheMap(Driver& game)
{
    // The six directions add up to zero, so the strokes ask for as much movement back as forth.
    constexpr Point DIRECTIONS[] = {{1, 1}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, -1}};
    constexpr int STROKES_PER_DIRECTION = 8;
    constexpr double HALF_STROKE = 160;
    constexpr int STROKE_FRAMES = 16;
    constexpr int FLING_FRAMES = 8;

    const auto map = game.waitFor<WorldMap>();
    const Point middle{game.stage().stageWidth() / 2, game.stage().stageHeight() / 2};
    for (const Point direction : DIRECTIONS) {
        const Point before = map->cameraBounds().center();
        for (int stroke = 0; stroke < STROKES_PER_DIRECTION; ++stroke) {
            // On a stage of 1000 by 600, direction {1, 0} drags from (340, 300) to (660, 300).
            game.drag(middle - direction * HALF_STROKE, middle + direction * HALF_STROKE, STROKE_FRAMES);
            game.runFrames(FLING_FRAMES);
        }
        // Compares the camera before and after all eight strokes of one direction, not after each.
        if ((map->cameraBounds().center() - before).length() < HALF_STROKE)
            throw std::runtime_error("The map did not follow the finger");
    }
}

} // namespace tarrowind
