#pragma once

#include "engine/ui/scrolling/List.h"
#include "game/ui/controls/locations/EnchantMonsterLocation.h"
#include "proto/Forward.h"

#include <span>

namespace tarrowind {

struct Resource;
class TarotCard;

/// Where something can be won, by name. `itemTriggered` tells of a tap on a place.
class LocationList : public List<EnchantMonsterLocation> {
public:
    LocationList();

    void setDataProviderAsCard(const proto::CardTemplateTO& card);
    void setDataProviderAsResource(const Resource& resource);
    void setDataProviderAsTarot(const TarotCard& tarot);

    /// For the renderers that are added from now on.
    void setButtonTextFontSize(double size) { change(_buttonTextFontSize, std::optional(size)); }

private:
    static std::vector<std::string> locationsThatReward(proto::ChanceRewardTypeTO type, const std::string& id);
    /// Named by the event that holds the place, if one does.
    static std::optional<EnchantMonsterLocation> entryOf(const std::string& locationId,
                                                         const proto::TimedLocationTO* event);
    void show(std::span<const std::string> locationIds, bool withCallToArms = false);

    std::optional<double> _buttonTextFontSize;
};

} // namespace tarrowind
