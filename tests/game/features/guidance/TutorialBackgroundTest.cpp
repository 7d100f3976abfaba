#include "engine/display/DisplayEngine.h"
#include "game/features/guidance/tutorial/TutorialBackground.h"
#include "game/utils/DeviceHelper.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarrowind {
namespace {

struct TutorialBackgroundTest : testing::Test, GameFixture {
    TutorialBackgroundTest() { DeviceHelper::init(1136, 640); }

    /// The panels of a dim cut around the rectangle, in stage space.
    std::vector<Rect> panelsAround(const Rect& hole)
    {
        const auto dim = display.stage().addChild(make<TutorialBackground>(false));
        dim->update(hole);
        const auto& panels = dynamic_cast<const Container&>(*dim->children().back());
        std::vector<Rect> rects;
        for (const auto& panel : panels.children())
            rects.push_back(panel->boundsIn(nullptr));
        return rects;
    }

    DisplayEngine display{platform, {1136, 640}};
};

// The dim's opacity applies to each panel, so panels that overlap draw a darker seam.
TEST_F(TutorialBackgroundTest, ThePanelsAroundAHoleCoverTheRestOnce)
{
    const struct {
        Rect hole;
        std::size_t panels;
    } cases[] = {
        {{100, 200, 300, 80}, 4}, {{0, 0, 300, 80}, 2}, {{836, 560, 300, 80}, 2}, {{100.6, 200.4, 300, 80}, 4}};
    for (const auto& [hole, count] : cases) {
        const auto panels = panelsAround(hole);
        ASSERT_EQ(panels.size(), count) << hole.x;
        for (std::size_t i = 0; i < panels.size(); ++i) {
            for (std::size_t j = i + 1; j < panels.size(); ++j)
                EXPECT_FALSE(panels[i].intersects(panels[j])) << hole.x << ": " << i << " and " << j;
        }
        double covered = 0;
        for (const auto& panel : panels)
            covered += panel.width * panel.height;
        // The top panel reaches one row into the hole, as tall as the hole's top plus one.
        const double holeRows = hole.y > 0 ? hole.height - 1 : hole.height;
        // Cut to whole pixels, a hole off the grid may shift its edges by one.
        const bool whole = hole.x == std::floor(hole.x) && hole.y == std::floor(hole.y);
        EXPECT_NEAR(covered, 1136.0 * 640 - hole.width * holeRows, whole ? 0 : 1136 + 640) << hole.x;
        if (hole.y > 0) {
            EXPECT_EQ(panels.front().height, static_cast<int>(hole.y + 1));
        }
    }
}

} // namespace
} // namespace tarrowind
