/*
 * Draws a large grid of textures with a small pool of images. `init()` sizes both, `setTile()`
 * fills the grid, and `setViewport()` walks the cells under the view and gives each pool slot one
 * of them through `showTile()`. A slot belongs to a place in the view, not to a cell, so scrolling
 * mostly swaps textures.
 */
#include "game/ui/TileMap.h"

#include "base/Numbers.h"
#include "engine/display/Image.h"

#include <cmath>
#include <stdexcept>

namespace tarrowind {

void TileMap::init(unsigned rows, unsigned cols, unsigned tileSize, unsigned viewWidth, unsigned viewHeight)
{
    _rows = static_cast<int>(rows);
    _cols = static_cast<int>(cols);
    // Held as a double, so the divisions below keep their fraction: a view of 800 with tiles of
    // 256 gives 3.125, rounded up to 4, and 5 columns with the extra one.
    _tileSize = tileSize;
    _tiles.resize(std::size_t{rows} * cols);

    // One more than fits, for a view that begins in the middle of a tile.
    _horizontalNumTiles = toInt(std::ceil(viewWidth / _tileSize)) + 1;
    _verticalNumTiles = toInt(std::ceil(viewHeight / _tileSize)) + 1;
    _visibleTiles.resize(_horizontalNumTiles * _verticalNumTiles);
}

void TileMap::setTile(unsigned col, unsigned row, std::shared_ptr<Texture> texture)
{
    // Compares unsigned with signed by value. Before `init()` both sizes are 0, so any cell
    // throws.
    if (std::cmp_greater_equal(col, _cols) || std::cmp_greater_equal(row, _rows))
        throw std::out_of_range("No tile at column " + std::to_string(col) + ", row " + std::to_string(row));
    _tiles[col * _rows + row] = std::move(texture);
}

void TileMap::setViewport(double x, double y)
{
    _coords = {x, y};
    // Rounds down for negative positions too: x = -10 with tiles of 256 starts at column -1, drawn
    // at -246, where a plain cast would give 0.
    const int firstCol = toInt(std::floor(x / _tileSize));
    const int firstRow = toInt(std::floor(y / _tileSize));

    auto slot = _visibleTiles.begin();
    for (int col = firstCol; col - firstCol < _horizontalNumTiles; ++col) {
        for (int row = firstRow; row - firstRow < _verticalNumTiles; ++row)
            showTile(*slot++, col, row, {col * _tileSize - x, row * _tileSize - y});
    }
}

void TileMap::showTile(std::shared_ptr<Image>& slot, int col, int row, Point position)
{
    const bool isInGrid = col >= 0 && col < _cols && row >= 0 && row < _rows;
    if (!isInGrid || !_tiles[col * _rows + row]) {
        if (slot)
            slot->setVisible(false);
        return;
    }

    if (!slot)
        slot = addChild(make<Image>());
    slot->setVisible(true);
    slot->setTexture(_tiles[col * _rows + row]);
    // A picture's last column may be narrower than the others.
    slot->readjustSize();
    slot->setPosition(position);
}

void TileMap::onDispose()
{
    Container::onDispose();
    removeChildren();
    _tiles.clear();
    _visibleTiles.clear();
    // With the counts at 0, a later `setViewport()` loops over nothing and doesn't touch the
    // emptied vectors.
    _rows = _cols = _horizontalNumTiles = _verticalNumTiles = 0;
}

} // namespace tarrowind
