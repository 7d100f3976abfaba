#pragma once

#include "game/features/growth/enchant/EnchantContentView.h"
#include "game/features/team/info/CharacterInfoView.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/player/PlayerProfile.h"
#include "support/driver/Journey.h"
#include "support/driver/SessionSteps.h"
#include "support/driver/TeamSteps.h"

namespace tarrowind {

/// The cards of the "mid" account that these journeys use, by id.
enum GrowthCard { RUSTY_RAIN = 1, LANTERN = 2, HEDGE_ARCHER = 7, SECOND_HEDGE_ARCHER = 8 };

/// Goes from the map through the hero's information to its enchant screen, and waits for the hero to show.
inline void openEnchant(Driver& game, int cardId)
{
    game.tap("button_all-heroes");
    game.runFor(800);
    game.tap("ALL");
    game.runFor(800);
    tapCardTile(game, cardId);
    game.waitFor<CharacterInfoView>();
    game.runFor(800);
    game.tap("enchantButton");
    game.waitFor<EnchantContentView>();
    game.runFor(1500);
}

/// Sets every resource of the player to this amount.
inline void setResources(proto::PlayerStateTO& state, int amount)
{
    for (auto& resource : state.profile->resources)
        resource.amount = amount;
}

} // namespace tarrowind
