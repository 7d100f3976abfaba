#pragma once

#include "engine/ui/LayoutGroup.h"
#include "game/model/cards/CharacterCard.h"

namespace tarrowind {

class CharacterProfileItemRenderer;
class Label;
class PVPLayerGemRateComponent;
class PVPLayerReclaimComponent;
struct PvPMapLayer;

/// What the layers screen tells of one layer: its defender with level and team, and what the layer is worth to the
/// player: its gems a day, or, on a layer that he held before and lost, the gems that his holding is worth.
class PVPLayerEntry final : public LayoutGroup {
public:
    /// The cards fill the height.
    PVPLayerEntry(double width, double height);

    void setData(const PvPMapLayer& layer);
    /// Whether the player holds this layer now.
    bool isOccupied() const { return _occupied; }
    /// Released when the holder goes.
    void releaseCards();

private:
    static constexpr std::size_t TEAM_SLOTS = 4;

    /// Empty tiles make up a team of four; of more cards, those that fit are shown.
    void fillCards(const CharacterCards& cards);
    /// Shows the reclaim bar when the player held this layer before and does not hold it now.
    bool showPreviousOccupation(const PvPMapLayer& layer);

    double _height;
    std::size_t _mostTiles = TEAM_SLOTS;
    bool _occupied = false;
    std::shared_ptr<Label> _name;
    std::shared_ptr<Label> _level;
    std::shared_ptr<PVPLayerGemRateComponent> _gemRate;
    std::shared_ptr<PVPLayerReclaimComponent> _reclaim;
    std::shared_ptr<LayoutGroup> _cards;
    std::vector<std::shared_ptr<CharacterProfileItemRenderer>> _tiles;
};

} // namespace tarrowind
