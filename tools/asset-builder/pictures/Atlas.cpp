/*
 * Packs sprites onto texture pages, writes the pages as PNG and XML, and cuts large pictures into
 * tiles that can be packed the same way. `packAtlas` sorts the sprites by height and calls
 * `fillPage` on those left over until none remain. Each page takes an unbroken run from the front,
 * so its number of regions tells where the next page begins.
 */
#include "asset-builder/pictures/Atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace tarrowind::assetbuilder {
namespace {

constexpr int PAGE_LIMIT = 2048;
// On every side, so a 10x10 sprite takes a cell of 14x14.
constexpr int PADDING = 2;

/// Wide enough for a roughly square page.
int pageWidthFor(std::span<const Sprite> sprites)
{
    // Room for gaps on the shelves. A hundred sprites of 46x46 have cells of 50x50 and an area of
    // 250000; the root of 287500 gives a width of 536, which holds ten cells to a shelf.
    constexpr double WASTE = 1.15;
    double area = 0;
    int widest = 0;
    for (const auto& sprite : sprites) {
        area += (sprite.bitmap.width() + 2 * PADDING) * (sprite.bitmap.height() + 2 * PADDING);
        widest = std::max(widest, sprite.bitmap.width() + 2 * PADDING);
        // This keeps `widest` within the limit, as `clamp` below requires, and makes sure that the
        // first sprite fits an empty page. Without that, `packAtlas` would never come to an end.
        if (std::max(widest, sprite.bitmap.height() + 2 * PADDING) > PAGE_LIMIT)
            throw std::runtime_error(sprite.name + " is too large for an atlas");
    }
    return std::clamp(static_cast<int>(std::sqrt(area * WASTE)), widest, PAGE_LIMIT);
}

void copyPadded(const Bitmap& sprite, const Bitmap& page, const Box& box)
{
    for (int y = -PADDING; y < box.height + PADDING; ++y) {
        // Rows -2 and -1 read row 0, and the two below the sprite read its last row. Columns do
        // the same, so corners repeat the corner pixel.
        const auto from = sprite.row(std::clamp(y, 0, box.height - 1));
        const auto to = page.row(box.y + y);
        for (int x = -PADDING; x < box.width + PADDING; ++x)
            to[box.x + x] = from[std::clamp(x, 0, box.width - 1)];
    }
}

/// Fills shelves with as many of the sprites, which come tallest first, as fit.
AtlasPage fillPage(std::span<const Sprite> sprites)
{
    const int limit = pageWidthFor(sprites);
    std::vector<std::pair<std::string, Box>> regions;
    Box shelf;
    int width = 0;
    int height = 0;
    for (const auto& sprite : sprites) {
        const int cellWidth = sprite.bitmap.width() + 2 * PADDING;
        const int cellHeight = sprite.bitmap.height() + 2 * PADDING;
        // A new shelf starts below everything placed so far, with `width` back at 0. That width is
        // also the x of the next cell.
        if (shelf.width + cellWidth > limit)
            shelf = {.y = height};
        // Stops instead of trying a smaller sprite, because region `i` must belong to sprite `i`,
        // both in the loop below and for `packAtlas`.
        if (shelf.y + cellHeight > PAGE_LIMIT)
            break;
        // The region leaves out the padding, so the ring never shows as part of the sprite.
        regions.emplace_back(
            sprite.name, Box{shelf.width + PADDING, shelf.y + PADDING, sprite.bitmap.width(), sprite.bitmap.height()});
        shelf.width += cellWidth;
        width = std::max(width, shelf.width);
        height = std::max(height, shelf.y + cellHeight);
    }

    const Bitmap bitmap(width, height);
    for (size_t i = 0; i < regions.size(); ++i)
        copyPadded(sprites[i].bitmap, bitmap, regions[i].second);
    return {bitmap, regions};
}

} // namespace

std::vector<File> AtlasPage::files(const std::string& path) const
{
    auto xml = fmt::format("<TextureAtlas imagePath=\"{}.png\">\n", std::filesystem::path(path).filename().string());
    for (const auto& [name, box] : regions) {
        xml += fmt::format("  <SubTexture name=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"/>\n", name, box.x,
                           box.y, box.width, box.height);
    }
    return {{path + ".png", bitmap.png()}, {path + ".xml", xml + "</TextureAtlas>\n"}};
}

std::vector<AtlasPage> packAtlas(std::vector<Sprite> sprites)
{
    // Sprites of equal height keep their order, so the same input gives the same pages.
    std::ranges::stable_sort(sprites, std::greater{}, [](const Sprite& sprite) { return sprite.bitmap.height(); });
    std::vector<AtlasPage> pages;
    // `rest` is a view into `sprites`, which must not change during the loop.
    for (std::span<const Sprite> rest = sprites; !rest.empty(); rest = rest.subspan(pages.back().regions.size()))
        pages.push_back(fillPage(rest));
    return pages;
}

std::vector<File> atlasFiles(const std::string& path, std::vector<Sprite> sprites)
{
    std::vector<File> files;
    int number = 0;
    for (const auto& page : packAtlas(std::move(sprites))) {
        const auto pagePath = ++number == 1 ? path : fmt::format("{}-{}", path, number);
        std::ranges::move(page.files(pagePath), std::back_inserter(files));
    }
    return files;
}

std::vector<Sprite> cutTiles(const Bitmap& picture, const std::string& prefix, int tileSize, bool keepsEmptyTiles)
{
    std::vector<Sprite> tiles;
    int number = 0;
    for (int y = 0; y < picture.height(); y += tileSize) {
        // The number also counts tiles that are left out, so it always tells the position. With a
        // picture 600 wide and tiles of 256, a row has three, and number 7 is the second tile of
        // the third row.
        for (int x = 0; x < picture.width(); x += tileSize, ++number) {
            // Tiles at the right and bottom edges may be smaller; here the last column would be 88
            // wide.
            const auto tile =
                picture.part({x, y, std::min(tileSize, picture.width() - x), std::min(tileSize, picture.height() - y)});
            if (keepsEmptyTiles || tile.visibleBox().width > 0)
                tiles.push_back({prefix + std::to_string(number), tile});
        }
    }
    return tiles;
}

} // namespace tarrowind::assetbuilder
