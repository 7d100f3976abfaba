#pragma once

#include <algorithm>
#include <cstdint>

namespace tarrowind::proto {
struct GlobalSettingTO;
struct HarvestableTO;
} // namespace tarrowind::proto

namespace tarrowind::rules {

/// A store that regenerates, kept only as the moment at which it held nothing: spending moves that
/// moment forward, topping up moves it back. Times are milliseconds on the server's clock.
class Harvestable {
public:
    Harvestable(double growthSecPerResource, std::uint32_t maxCap, double lastHarvestTime);
    static Harvestable populateFromTO(const proto::HarvestableTO& store, const proto::GlobalSettingTO& settings);

    double getLastHarvestTime() const { return _lastHarvestTime; }
    std::uint32_t getMaxCap() const { return _maxCap; }

    /// From nothing to the cap, whatever the clock does.
    int amountAt(double serverTime) const;
    /// The points that grow in so many whole seconds, with and without the cap.
    double couldProduce(double seconds) const;
    double natureGrowthProduce(double seconds) const;
    double nextHarvestRemainingTime(double serverTime) const;

    /// Spends at most what is there: returns by how many milliseconds of growth the store fell short, which it
    /// does not owe afterwards.
    double spendAt(std::uint32_t points, double serverTime);
    /// Points above the cap are hidden, and dropped at the next spend.
    void topup(std::uint32_t points);
    void updateMaxCap(std::uint32_t maxCap) { _maxCap = maxCap; }

    /// The clock has been set back by so many milliseconds: the store keeps what it held, and grows on from now.
    void followClockSetBack(double milliseconds) { _lastHarvestTime -= milliseconds; }
    /// A store that was empty at a moment still to come met a clock that went back without saying by how much: it
    /// holds nothing now and grows from now, rather than for as long as the clock takes to get there again.
    void settleAt(double serverTime) { _lastHarvestTime = std::min(_lastHarvestTime, serverTime); }

private:
    double growthTime(std::uint32_t points) const { return _growthSecPerResource * points * 1000; }
    double timeToCap() const { return growthTime(_maxCap); }

    double _growthSecPerResource;
    std::uint32_t _maxCap;
    double _lastHarvestTime;
};

/// The gems that so many energy points cost.
int energyRefillPrice(int points, const proto::GlobalSettingTO& settings);

} // namespace tarrowind::rules
