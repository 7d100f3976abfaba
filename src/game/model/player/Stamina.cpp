/*
 * Works out whether a player can pay a stamina price, and what a refill would add and cost, from
 * the player's energy and the content's level templates.
 */
#include "game/model/player/Stamina.h"

#include "game/model/content/GameContent.h"
#include "game/model/player/GamePlayer.h"
#include "proto/Tuning.h"
#include "rules/Harvestable.h"

#include <algorithm>

namespace tarrowind {

bool canPayStamina(const GamePlayer& player, int price)
{
    return hasUnlimitedStamina(player) || player.getCurrentEnergyAmount() >= price;
}

bool hasUnlimitedStamina(const GamePlayer& player)
{
    return player.hasTimeProduct(proto::ProductType::ProductType_Stamina);
}

int missingStamina(const GamePlayer& player)
{
    const auto* const level = GameContent::instance().getPlayerLevelTemplate(player.profile().level());
    // A level without a template counts as nothing missing, and energy above the cap gives 0, not
    // a negative number.
    return level ? std::max(0, level->maxEnergyCap - player.getCurrentEnergyAmount()) : 0;
}

RefillOffer refillOfferFor(const GamePlayer& player)
{
    // With 30 points missing and a store cap of 20, the offer is priced for 20.
    const int energy = std::min(missingStamina(player), static_cast<int>(player.profile().energy().getMaxCap()));
    return {energy, rules::energyRefillPrice(energy, GameContent::instance().globalSettings())};
}

} // namespace tarrowind
