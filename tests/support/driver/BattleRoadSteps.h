#pragma once

#include "proto/Currency.h"
#include "support/driver/Driver.h"

#include <functional>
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

/// A fight that the heroes fought by themselves, without casting a skill or playing a card.
struct FoughtAlone {
    bool won = false;
    /// Of the fight itself, without its dialogues, pauses and changes of layer.
    double seconds = 0;
    /// From the moment when the first of the team's skills could be cast.
    double secondsToAct = 0;
    /// The share of the team's health that it ends with.
    double healthLeft = 0;
};

/// Lets the heroes of a fight under way fight by themselves, skipping dialogues, until `ended` holds or the battle
/// scene goes; `won` then tells the outcome.
FoughtAlone fightAlone(Driver& game, const std::function<bool()>& ended, const std::function<bool()>& won);

/// Enters the location and lets the heroes fight it to its end by themselves.
FoughtAlone fightAlone(Driver& game, const std::string& locationId);

/// Seeds the game's random numbers before its launch, so that its fights repeat.
void seedTheFights(Driver& game, int seed);

} // namespace tarrowind
