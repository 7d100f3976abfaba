/*
 * Gives rendering tests a platform with an offscreen window, a display engine and its stage, with
 * helpers to fill the stage and to check pixels. A test changes the stage and then calls `shows`,
 * which draws a fresh frame and compares it, so no frame has to be drawn beforehand.
 */
#pragma once

#include "engine/display/DisplayEngine.h"
#include "engine/display/Quad.h"
#include "engine/render/Texture.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

#include <gmock/gmock.h>

namespace tarrowind {

/// A stage in a real, offscreen GL window.
class RenderFixture : public testing::Test {
protected:
    static constexpr std::uint32_t BLACK = 0x000000;
    static constexpr std::uint32_t WHITE = 0xFFFFFF;
    static constexpr std::uint32_t RED = 0xFF0000;
    static constexpr std::uint32_t GREEN = 0x00FF00;
    static constexpr std::uint32_t BLUE = 0x0000FF;

    // A pixel of the window, counted from the top left, and its expected colour as 0xRRGGBB.
    struct Probe {
        int x;
        int y;
        std::uint32_t color;
    };

    // By default the stage and the window have the same size, so stage coordinates can be used as
    // pixel coordinates. A test that passes other sizes has to convert them itself.
    explicit RenderFixture(Size stageSize = {200, 100}, int screenWidth = 200, int screenHeight = 100)
        : platform(Settings{.device = {.screenWidth = screenWidth, .screenHeight = screenHeight}}),
          display(platform, stageSize)
    {
    }

    // The area is in the parent's coordinates. The quad has its size from its geometry and its
    // place from its position, so a later `setX` moves it without resizing it.
    static std::shared_ptr<Quad> addQuad(Container& parent, const Rect& area, std::uint32_t color)
    {
        auto quad = parent.addChild(make<Quad>(area.width, area.height, color));
        quad->setPosition(area.x, area.y);
        return quad;
    }

    /// An opaque bitmap whose pixels `colorAt(x, y)` gives.
    template <class F>
    static Bitmap paint(int width, int height, F colorAt)
    {
        Bitmap bitmap{width, height};
        // Pixels go in row by row from the top, four bytes each: with a width of 20, index 23 is x
        // = 3, y = 1.
        for (int i = 0; i < width * height; ++i) {
            const std::uint32_t color = colorAt(i % width, i / width);
            bitmap.pixels.insert(bitmap.pixels.end(),
                                 {std::uint8_t(color >> 16), std::uint8_t(color >> 8), std::uint8_t(color), 255});
        }
        return bitmap;
    }

    /// Draws a frame and compares these pixels of the window, allowing for rounding.
    testing::AssertionResult shows(std::initializer_list<Probe> probes, int tolerance = 2)
    {
        const Bitmap frame = display.screenshot();
        for (const Probe& probe : probes) {
            // The mask drops the alpha byte, so only the colour is compared.
            const std::uint32_t actual = frame.pixel(probe.x, probe.y) & WHITE;
            for (const int shift : {0, 8, 16}) {
                // Channels are compared one by one, as a difference of the whole numbers would let
                // red outweigh blue. The casts to int come before the subtraction, which would
                // wrap around if it were unsigned.
                if (std::abs(int(actual >> shift & 0xFF) - int(probe.color >> shift & 0xFF)) > tolerance)
                    return testing::AssertionFailure()
                           << (std::ostringstream() << "at " << probe.x << ", " << probe.y << ": " << std::hex << actual
                                                    << " instead of " << probe.color)
                                  .str();
            }
        }
        return testing::AssertionSuccess();
    }

    // Members are built in this order and destroyed in reverse: `display` needs the platform, and
    // `stage` refers into `display`.
    Platform platform;
    DisplayEngine display;
    Stage& stage = display.stage();
};

} // namespace tarrowind
