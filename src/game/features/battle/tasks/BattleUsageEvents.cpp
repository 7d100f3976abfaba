/*
 * Reports entering, leaving and restarting a battle to the event tracker. Enter and exit share one
 * set of figures from playerAtLocation, so the two can be compared, while a restart sends just the
 * location and the tarot card.
 */
#include "game/features/battle/tasks/BattleUsageEvents.h"

#include "game/core/Constants.h"
#include "game/model/cards/TarotCard.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"

namespace tarrowind {

namespace {

std::string equippedTarotId()
{
    const auto& tarot = signedInProfile().equippedTarotCard();
    // A player without a card is sent as "NONE", so the parameter is present in every event.
    return tarot ? tarot->id() : "NONE";
}

EventParameters playerAtLocation(const std::string& locationId)
{
    // The figures are those at the moment of the call: an exit logged after rewards were added
    // includes them.
    const PlayerProfile& profile = signedInProfile();
    return {
        {"locationId", locationId},
        {"currentStamina", signedInPlayer().getCurrentEnergyAmount()},
        {"currentCrystals", profile.gems()},
        {"currentCoins", profile.coins()},
        {"totalTeamAttack", profile.getTotalAttack()},
        {"totalTeamDefence", profile.getTotalDefence()},
        {"totalTeamHP", profile.getTotalHeath()},
        {"tarotId", equippedTarotId()},
    };
}

} // namespace

void BattleUsageEvents::logEnter(const std::string& locationId)
{
    EventTracker::logEvent(Constants::EVENT_ENTER_BATTLE, playerAtLocation(locationId));
}

void BattleUsageEvents::logExit(const std::string& locationId, bool isWin)
{
    auto parameters = playerAtLocation(locationId);
    // The result is appended after the eight shared parameters, so only exit events carry it.
    parameters.insert(parameters.end(), {"result", isWin ? "Win" : "Lose"});
    EventTracker::logEvent(Constants::EVENT_EXIT_BATTLE, parameters);
}

void BattleUsageEvents::logRestart(const std::string& locationId)
{
    EventTracker::logEvent(Constants::EVENT_RESTART_BATTLE,
                           {{"locationId", locationId}, {"tarotId", equippedTarotId()}});
}

} // namespace tarrowind
