#pragma once

#include "game/model/cards/CharacterCard.h"

namespace tarrowind {

/// One layer of a PvP location, and the team that holds it.
struct PvPMapLayer {
    std::string locationID;
    int layerNumber = 0;
    std::string playerName;
    int playerLevel = 0;
    CharacterCards characterCards;
};

/// The opponents that the server chose for the player at one PvP location.
class PvPMapMatch {
public:
    explicit PvPMapMatch(const proto::PvPMapMatchTO& match);

    const std::string& mapRefId() const { return _mapRefId; }
    double makingTime() const { return _makingTime; }
    const std::vector<PvPMapLayer>& pvpMapLayers() const { return _layers; }

    /// Null when there is no such layer.
    const PvPMapLayer* getPvPMapLayer(int layerNumber) const;
    /// The highest layer, whose holder is the location's master.
    const PvPMapLayer* getMasterLayer() const;

private:
    std::string _mapRefId;
    double _makingTime;
    std::vector<PvPMapLayer> _layers;
};

} // namespace tarrowind
