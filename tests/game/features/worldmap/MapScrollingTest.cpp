/*
 * Checks the movement of the world map: how drags and flings behave near the edges, and how the
 * tile map shows a large grid through a few reused images. The drag helper works on position and
 * movement alone, so its tests step it frame by frame with plain points.
 */
#include "engine/display/Image.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "game/features/worldmap/DragHelper.h"
#include "game/ui/TileMap.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarrowind {

namespace {

// An area of 1000 by 500 with a border 30 wide along its edges.
const DragHelper DRAG_HELPER({1000, 500}, 30);

TEST(DragHelper, BrakesOnlyStepsIntoABorder)
{
    // A step into a border is scaled by the square of the share of the border left after it: 29 -
    // 28 leaves 1 of 30, so the factor is 1/900; 975 + 10 leaves 15, a quarter. Steps past the
    // edge become 0, and steps out of a border are not braked.
    const struct {
        double position;
        double step;
        double expected;
    } cases[] = {{500, -40, -40}, {29, -28, -28.0 / 900}, {10, -11, 0}, {5, 3, 3}, {975, 10, 2.5},
                 {995, 6, 0},     {995, -6, -6}};
    for (const auto& [position, step, expected] : cases)
        EXPECT_DOUBLE_EQ(DRAG_HELPER.addBorderDrag({step, 0}, {position, 250}).x, expected) << position << " " << step;
}

TEST(DragHelper, AFlingSpringsOutOfTheBordersAndComesToRest)
{
    Point position{10, 490};
    Point movement;
    int frames = 0;
    // The frame limit ends the loop should the fling not settle; the expected 13 shows that it
    // stopped because the movement fell below 1.
    do {
        movement = DRAG_HELPER.adjustFlingVector(movement, position);
        position = position + movement;
    } while (++frames < 100 && movement.length() >= 1);

    EXPECT_EQ(frames, 13);
    EXPECT_NEAR(position.x, 29.07, 0.01);
    EXPECT_NEAR(position.y, 500 - 29.07, 0.01);
}

TEST(DragHelper, AFastFlingAtAnEdgeStopsInsteadOfBouncing)
{
    // Unchecked, the step would lead to (-100, 550), beyond two edges at once. What remains is one
    // unit back inward on both axes.
    EXPECT_EQ(DRAG_HELPER.adjustFlingVector({-900, 400}, {800, 150}), (Point{1, -1}));
}

TEST(TileMap, ShowsTheCellsInViewThroughAFixedWindowOfImages)
{
    const GameFixture game;
    const auto map = make<TileMap>();
    // One row of ten columns, tiles of 100, and a view of 150 by 100. Such a view can touch three
    // columns at most, hence three images.
    map->init(1, 10, 100, 150, 100);
    std::vector<std::shared_ptr<Texture>> tiles;
    for (unsigned col = 0; col < 10; ++col) {
        tiles.push_back(Texture::fromBitmap(Bitmap::filled(col == 9 ? 40 : 100, 100, 0xFFFFFF)));
        // Column 4 stays without a tile, to show that its image is hidden and does not keep the
        // texture it had before.
        if (col != 4)
            map->setTile(col, 0, tiles.back());
    }
    EXPECT_THROW(map->setTile(10, 0, tiles.front()), std::out_of_range);

    // Each tile's column, left edge and width.
    using Shown = std::vector<std::tuple<long, double, double>>;
    // Columns are recognized by the identity of their texture, as the images themselves are reused
    // for other columns.
    const auto shownAt = [&](double x) {
        map->setViewport(x, 0);
        Shown shown;
        for (const auto& child : map->children()) {
            const auto& image = dynamic_cast<const Image&>(*child);
            if (image.visible())
                shown.emplace_back(std::ranges::find(tiles, image.texture()) - tiles.begin(), image.x(), image.width());
        }
        return shown;
    };
    EXPECT_EQ(shownAt(0), (Shown{{0, 0, 100}, {1, 100, 100}, {2, 200, 100}}));
    // The view starts in column 3, whose left edge is at 300 - 325.5 = -25.5. Column 4 is empty
    // and hidden, so 5 comes next.
    EXPECT_EQ(shownAt(325.5), (Shown{{3, -25.5, 100}, {5, 174.5, 100}}));
    // The last tile keeps its own width of 40 and is not stretched to the cell. The third image
    // would lie past the last column and is hidden.
    EXPECT_EQ(shownAt(850), (Shown{{8, -50, 100}, {9, 50, 40}}));
    EXPECT_EQ(map->numChildren(), 3);
}

} // namespace

} // namespace tarrowind
