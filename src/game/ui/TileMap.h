#pragma once

#include "engine/display/Container.h"

namespace tarrowind {

class Image;
class Texture;

/// A large picture cut into square tiles, drawn through a window of reused images that just covers the view.
class TileMap : public Container {
public:
    /// Once, before anything else. Every cell starts empty.
    void init(unsigned rows, unsigned cols, unsigned tileSize, unsigned viewWidth, unsigned viewHeight);

    /// Shows from the next `setViewport()`. Throws for a cell outside the grid.
    void setTile(unsigned col, unsigned row, std::shared_ptr<Texture> texture);

    /// Puts this point of the picture at the map's origin. Nothing is drawn before the first call.
    void setViewport(double x, double y);
    Point coords() const { return _coords; }

protected:
    void onDispose() override;

private:
    void showTile(std::shared_ptr<Image>& slot, int col, int row, Point position);

    int _rows = 0;
    int _cols = 0;
    double _tileSize = 1;
    int _horizontalNumTiles = 0;
    int _verticalNumTiles = 0;
    Point _coords;

    // Both column by column. An image is made when it is first needed.
    std::vector<std::shared_ptr<Texture>> _tiles;
    std::vector<std::shared_ptr<Image>> _visibleTiles;
};

} // namespace tarrowind
