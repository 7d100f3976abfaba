#pragma once

#include "proto/Text.h"

#include <optional>
#include <span>
#include <string>

namespace tarrowind::proto {
struct LocationGuaranteeRewardTO;
struct LocationTO;
struct PlayerLevelTemplateTO;
struct TarotTemplateTO;
} // namespace tarrowind::proto

namespace tarrowind::rules {

class Harvestable;

/// Whether the experience pays for the next level, which is null above the last one.
bool reachesLevel(int xp, const proto::PlayerLevelTemplateTO* next);

/// Takes one step in level, experience and energy. The level's coins and gems are the caller's to pay.
void enterLevel(const proto::PlayerLevelTemplateTO& next, int& level, int& xp, Harvestable& energy);

/// An entry at `progress` for each of the location's guaranteed rewards.
proto::LocationGuaranteeRewardTO startGuaranteeProgress(const proto::LocationTO& location, int progress);

/// One more battle: the rewards that came start again, the others come one nearer.
void advanceGuaranteeProgress(proto::LocationGuaranteeRewardTO& record, std::span<const std::string> rewardIds);
void advanceGuaranteeProgress(proto::LocationGuaranteeRewardTO& record, std::span<const proto::Text> rewardIds);

/// A tarot card regains a use in every refill period since it was last used. Times are milliseconds.
int tarotUsesLeft(const proto::TarotTemplateTO& tarot, double lastUsedTime, double serverTime);

/// Absent when all uses are back.
std::optional<double> timeToNextTarotUse(const proto::TarotTemplateTO& tarot, double lastUsedTime, double serverTime);

} // namespace tarrowind::rules
