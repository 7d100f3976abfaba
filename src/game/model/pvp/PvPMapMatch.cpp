/*
 * Turns a match record into layers with built cards, and finds layers by number.
 */
#include "game/model/pvp/PvPMapMatch.h"

#include "proto/PvP.h"

#include <algorithm>

namespace tarrowind {

PvPMapMatch::PvPMapMatch(const proto::PvPMapMatchTO& match)
    : _mapRefId(match.refId), _makingTime(static_cast<double>(match.makingTime))
{
    for (const auto& layer : match.layers) {
        // The layer goes in before its cards, because `back()` below must be this layer. Each one
        // carries the match's own id as its location.
        _layers.push_back({.locationID = _mapRefId,
                           .layerNumber = layer.layerNumber,
                           .playerName = layer.name,
                           .playerLevel = layer.playerLevel});
        for (const auto& enemy : layer.enemies)
            _layers.back().characterCards.push_back(CharacterCard::cardFromTO(enemy));
    }
}

const PvPMapLayer* PvPMapMatch::getPvPMapLayer(int layerNumber) const
{
    // The first layer wins if a number repeats. The pointer leads into `_layers`, so it lasts no
    // longer than the match.
    const auto found = std::ranges::find(_layers, layerNumber, &PvPMapLayer::layerNumber);
    return found == _layers.end() ? nullptr : &*found;
}

const PvPMapLayer* PvPMapMatch::getMasterLayer() const
{
    // Layers may come in any order; null when there are none.
    return _layers.empty() ? nullptr : &*std::ranges::max_element(_layers, {}, &PvPMapLayer::layerNumber);
}

} // namespace tarrowind
