#pragma once

#include "game/features/growth/enchant/EnchantContentView.h"
#include "game/features/growth/evolve/SelectEvolveCardsView.h"
#include "game/features/team/info/CharacterInfoView.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/popups/ConfirmOrCancelPopup.h"
#include "journeys/team/TeamFixture.h"
#include "support/driver/Journey.h"
#include "support/driver/SessionSteps.h"
#include "support/driver/TeamSteps.h"

namespace tarrowind {

/// Asks for the enchant and says yes.
inline void confirmEnchant(Driver& game)
{
    game.tap("confirmEnchant");
    game.waitFor<ConfirmOrCancelPopup>();
    game.runFor(500);
    game.tap("Yes");
    game.waitUntilGone<ConfirmOrCancelPopup>();
}

/// The evolution of Rusty Rain, with the materials that it chooses.
template <class Base>
struct EvolveFixture : Base {
    using Base::game;

    void openSelection()
    {
        openEnchant(game, RUSTY_RAIN);
        game.tap("evolve");
        game.template waitFor<SelectEvolveCardsView>();
        game.runFor(800);
    }

    std::vector<int> candidates()
    {
        std::vector<int> ids;
        for (const auto& item : game.template named<SelectEvolveCardsView::CandidateList>("monsterList").items())
            ids.push_back(item.card->id());
        return ids;
    }

    void pick(int cardId)
    {
        game.tap("candidate" + std::to_string(cardId));
        game.runFrames(2);
    }
};

/// Sets every resource of the player to this amount.
inline void setResources(proto::PlayerStateTO& state, int amount)
{
    for (auto& resource : state.profile->resources)
        resource.amount = amount;
}

} // namespace tarrowind
