/*
 * Derives what the store holds from the time since its one stored moment: milliseconds become
 * whole seconds, then whole points, and the limits come last.
 */
#include "rules/Harvestable.h"

#include "base/Numbers.h"
#include "proto/PlayerState.h"
#include "proto/Tuning.h"

#include <algorithm>
#include <cmath>

namespace tarrowind::rules {

Harvestable::Harvestable(double growthSecPerResource, std::uint32_t maxCap, double lastHarvestTime)
    : _growthSecPerResource(growthSecPerResource), _maxCap(maxCap), _lastHarvestTime(lastHarvestTime)
{
}

Harvestable Harvestable::populateFromTO(const proto::HarvestableTO& store, const proto::GlobalSettingTO& settings)
{
    return Harvestable(settings.growthSecPerEnergy, store.maxCap, static_cast<double>(store.lastHarvestTime));
}

int Harvestable::amountAt(double serverTime) const
{
    // At 60 seconds a point and a cap of 10, 150.9 seconds give 2 points and two hours give 10. A
    // moment still to come gives a negative count, which becomes 0.
    return std::max(0, toInt(couldProduce(std::floor((serverTime - _lastHarvestTime) / 1000))));
}

double Harvestable::couldProduce(double seconds) const
{
    return std::min<double>(natureGrowthProduce(seconds), _maxCap);
}

double Harvestable::natureGrowthProduce(double seconds) const
{
    return std::floor(seconds / _growthSecPerResource);
}

double Harvestable::nextHarvestRemainingTime(double serverTime) const
{
    // Looks at growth alone, not at the cap: 150 seconds into 60-second points, 30,000
    // milliseconds remain.
    return growthTime(1) - std::fmod(serverTime - _lastHarvestTime, growthTime(1));
}

double Harvestable::spendAt(std::uint32_t points, double serverTime)
{
    settleAt(serverTime);
    // Growth beyond the cap is dropped before the points are taken: with a cap of 10 at 60 seconds
    // a point, 900 seconds count as 600, and spending 4 leaves the moment 360 seconds back, which
    // is 6 points.
    _lastHarvestTime = std::max(_lastHarvestTime, serverTime - timeToCap()) + growthTime(points);
    // Must be read before the second settling, which wipes it out.
    const double shortfall = std::max(0.0, _lastHarvestTime - serverTime);
    settleAt(serverTime);
    return shortfall;
}

void Harvestable::topup(std::uint32_t points)
{
    _lastHarvestTime -= growthTime(points);
}

int energyRefillPrice(int points, const proto::GlobalSettingTO& settings)
{
    // The total is rounded up, not each point: 3 points at 0.5 gems cost 2.
    return toInt(std::ceil(points * static_cast<double>(settings.gemCostPerEnergy)));
}

} // namespace tarrowind::rules
