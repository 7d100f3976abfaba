#pragma once

#include "engine/ui/scrolling/ItemRenderer.h"
#include "game/model/pvp/PvPMapMatch.h"
#include "game/ui/SpriteBase.h"

namespace tarrowind {

class Label;
class PVPLayerEntry;
class StretchDivider;

/// The master's layer, at the head of the layers screen.
class PVPTopPlayer final : public SpriteBase {
public:
    PVPTopPlayer(double width, double height);

    void setData(const PvPMapLayer& layer);
    bool isOccupied() const;

protected:
    void onInitialize() override;
    void onDispose() override;

private:
    std::shared_ptr<PVPLayerEntry> _entry;
};

/// A layer below the master's, with its rank: "II" under the master, and so on down.
class PVPLayerListItemRenderer final : public ItemRenderer<PvPMapLayer> {
public:
    static constexpr double HEIGHT = 89;

    explicit PVPLayerListItemRenderer(double width) : _width(width) {}

    bool isOccupied() const;

protected:
    void initialize() override;
    void commitData() override;
    void onDispose() override;

private:
    double _width;
    std::shared_ptr<Label> _rank;
    std::shared_ptr<PVPLayerEntry> _entry;
    std::shared_ptr<StretchDivider> _divider;
};

} // namespace tarrowind
