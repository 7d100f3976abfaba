#pragma once

#include "game/features/battle/BattleService.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/models/BattleModel.h"
#include "proto/Audits.h"
#include "support/driver/Driver.h"

/// Battles that are made up by the test and fought without the menus. The game must have been started.
namespace tarrowind {

/// What a made-up fighter has in place of its card's own values.
struct FighterValues {
    /// Also its maximum, unless that is given too.
    std::optional<int> health;
    std::optional<int> maxHealth;
    std::optional<int> attack;
    /// Seconds between attacks.
    std::optional<double> speed;
    /// By default its skill is never ready.
    int skillTurns = 1000;
};

/// The speed of a fighter that never gets to attack.
inline constexpr double NEVER = 10'000;

using Cards = proto::List<proto::CharacterCardTO>;

proto::CharacterCardTO fighter(const std::string& refId, const FighterValues& values = {});
/// Numbers the team from 1, the first layer from 101, the second from 201, and so on.
proto::BattleTO battleAt(const std::string& locationId, const Cards& team, const std::vector<Cards>& layers);

/// Loads the battle, shows its scene and lets the fight begin. The server takes it for the ongoing one.
void startBattle(Driver& game, const proto::BattleTO& battle);
/// Unloads it wherever it stands, and leaves its scene.
void abandonBattle(Driver& game);
void waitForBattleState(Driver& game, std::string_view state, double timeout = 120'000);

/// All audit changes that the game has made, or those of one type.
std::vector<proto::BaseAuditChange> audits(Driver& game, std::optional<proto::AuditChangeType> type = {});

} // namespace tarrowind
