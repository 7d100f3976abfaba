#pragma once

#include "game/ui/SpriteBase.h"

#include <vector>

namespace tarrowind {

class Image;

/// One third of the call-to-arms table: a table top with things lying on it, as wide as the game.
class TablePanel : public SpriteBase {
public:
    /// A thing on the table, placed from the panel's centre: `x` is a share of half the width, so that it keeps
    /// to the edge on any screen, and `y` is in points.
    struct Decal {
        const char* image;
        double x;
        double y;
    };

protected:
    TablePanel(const char* background, std::vector<Decal> decals);

    void onInitialize() override;
    void onAddedToStage() override;

private:
    const char* _background;
    std::vector<Decal> _decals;
    std::vector<std::shared_ptr<Image>> _decalImages;
};

/// Where coin draws are played.
class TablePanelLeft final : public TablePanel {
public:
    TablePanelLeft();
};

/// The table at rest, with the draw buttons over it.
class TablePanelCenter final : public TablePanel {
public:
    TablePanelCenter();
};

/// Where gem draws are played.
class TablePanelRight final : public TablePanel {
public:
    TablePanelRight();
};

} // namespace tarrowind
