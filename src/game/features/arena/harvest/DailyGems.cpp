/*
 * Works out a layer's daily gems from its hourly rate, given the layer itself or its location and
 * number.
 */
#include "game/features/arena/harvest/DailyGems.h"

#include "base/Numbers.h"
#include "game/model/content/GameContent.h"

#include <cmath>

namespace tarrowind {

std::optional<int> dailyGemsOf(const proto::LayerTemplateTO& layer)
{
    constexpr double HOURS_PER_DAY = 24;
    if (!layer.gemProduceRatePerHour)
        return std::nullopt;
    // Part of a gem is dropped, not rounded: 0.3 an hour makes 7.2 a day and gives 7.
    return toInt(std::floor(double{*layer.gemProduceRatePerHour} * HOURS_PER_DAY));
}

std::optional<int> dailyGemsOf(std::string_view locationId, int layerNumber)
{
    const auto* layer = GameContent::instance().getMapLayer(locationId, layerNumber);
    return layer ? dailyGemsOf(*layer) : std::nullopt;
}

} // namespace tarrowind
