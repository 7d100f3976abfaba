#pragma once

#include "devserver/Player.h"

namespace tarrowind::devserver {

inline constexpr const char* NEW_PLAYER_PRESET = "new";

/// Replaces the player's progress by a preset's. Name, language and settings stay.
void applyPreset(Player& player, const proto::PlayerPreset& preset);

/// The made-up players of the arena and the leaderboards, numbered from the weakest.
int rivalCount(const World& world);
int rivalLevel(int number);
std::string rivalId(int number);
proto::PlayerStateTO rivalState(const World& world, int number);

/// The made-up players who fill the leaderboards beside the rivals, spread over every band of honour. Some have
/// several teams.
int rankedCount(const World& world);
std::string rankedId(int number);
/// -1 for an id that is not one of theirs.
int rankedNumberOf(const World& world, const std::string& id);
std::string rankedName(const World& world, int number);
int rankedLevel(int number);
proto::PlayerStateTO rankedState(const World& world, int number);

} // namespace tarrowind::devserver
