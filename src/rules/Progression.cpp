/*
 * Rules for player levels, guaranteed rewards and tarot refills, as free functions that keep
 * nothing between calls: the caller owns the state and passes it in. For levels, reachesLevel has
 * to be asked before each enterLevel, which takes its step without checking.
 */
#include "rules/Progression.h"

#include "base/Numbers.h"
#include "proto/Locations.h"
#include "proto/Tarot.h"
#include "proto/Tuning.h"
#include "rules/Harvestable.h"

#include <algorithm>

namespace tarrowind::rules {

namespace {

double timeOfTarotUse(const proto::TarotTemplateTO& tarot, double lastUsedTime, int use)
{
    // The refill rate is in minutes: at a rate of 30, use 2 returns 3,600,000 milliseconds after
    // the last use.
    return lastUsedTime + use * (tarot.refillRate * 60'000.0);
}

} // namespace

bool reachesLevel(int xp, const proto::PlayerLevelTemplateTO* next)
{
    return next && xp >= next->levelXp;
}

void enterLevel(const proto::PlayerLevelTemplateTO& next, int& level, int& xp, Harvestable& energy)
{
    level = next.level;
    // Experience counts from the start of each level: 130 against a price of 100 leaves 30. What
    // is left may pay for a further level, so one gain can call for several steps.
    xp = toInt(static_cast<double>(xp) - next.levelXp);
    energy.updateMaxCap(next.maxEnergyCap);
    // Topping up takes an unsigned count, so a reward below zero must not reach it.
    if (next.energyReward > 0)
        energy.topup(next.energyReward);
}

proto::LocationGuaranteeRewardTO startGuaranteeProgress(const proto::LocationTO& location, int progress)
{
    proto::LocationGuaranteeRewardTO record{.locationId = location.id};
    for (const auto& reward : location.rewardsDescription) {
        if (reward.guaranteeChance)
            record.guaranteeRewardsProgress.push_back({.rewardId = reward.rewardId.value_or(""), .progress = progress});
    }
    return record;
}

namespace {

// One loop for both kinds of id, which need only compare equal to the recorded one.
template <class Id>
void advanceEach(proto::LocationGuaranteeRewardTO& record, std::span<const Id> rewardIds)
{
    for (auto& entry : record.guaranteeRewardsProgress) {
        // Only recorded rewards are looked up: an id without an entry is ignored, and one that
        // came twice still resets its entry just once.
        const bool came = std::ranges::find(rewardIds, entry.rewardId) != rewardIds.end();
        entry.progress = came ? 0 : wrappingSum(entry.progress, 1);
    }
}

} // namespace

void advanceGuaranteeProgress(proto::LocationGuaranteeRewardTO& record, std::span<const std::string> rewardIds)
{
    advanceEach(record, rewardIds);
}

void advanceGuaranteeProgress(proto::LocationGuaranteeRewardTO& record, std::span<const proto::Text> rewardIds)
{
    advanceEach(record, rewardIds);
}

int tarotUsesLeft(const proto::TarotTemplateTO& tarot, double lastUsedTime, double serverTime)
{
    int uses = 0;
    // A use counts once its time has passed. With a rate of 30 and at most 3 uses, 70 minutes give
    // 2, for the times at 30 and 60.
    while (uses < tarot.maxAmount && timeOfTarotUse(tarot, lastUsedTime, uses + 1) < serverTime)
        ++uses;
    return uses;
}

std::optional<double> timeToNextTarotUse(const proto::TarotTemplateTO& tarot, double lastUsedTime, double serverTime)
{
    for (int uses = 0; uses < tarot.maxAmount; ++uses) {
        // The times rise with each use, so the first one ahead is the nearest: after 70 minutes at
        // a rate of 30 it is the one at 90, which leaves 1,200,000 milliseconds.
        if (const double time = timeOfTarotUse(tarot, lastUsedTime, uses + 1); time > serverTime)
            return time - serverTime;
    }
    return std::nullopt;
}

} // namespace tarrowind::rules
