#pragma once

#include "proto/Currency.h"
#include "support/driver/Driver.h"

#include <string>
#include <vector>

namespace tarrowind {

/// Enters from the game menu as the attack button does, and waits for nothing.
void askToEnter(Driver& game, const std::string& locationId,
                proto::Currency currency = proto::Currency::CurrencyStamina);

/// Skips any story dialogue on the way.
void waitForFight(Driver& game);

/// The two together.
void enterLocation(Driver& game, const std::string& locationId,
                   proto::Currency currency = proto::Currency::CurrencyStamina);

/// Enters and lets the heroes fight by themselves to the end: whether they won.
bool winsUnaided(Driver& game, const std::string& locationId);

/// Lets the heroes fight by themselves, skipping dialogues, until the scene is up.
void fightUntilScene(Driver& game, const std::string& sceneName = "BATTLE_COMPLETE");

/// A hero of the sample world at a level.
struct Hero {
    std::string refId;
    int level;
};

/// Starts the "all" player with only these heroes, in this order, as its one team.
void startWithTeam(Driver& game, const std::vector<Hero>& team);

/// Seeds the game's random numbers before its launch, so that its fights repeat.
void seedTheFights(Driver& game, int seed);

} // namespace tarrowind
