/*
 * Finds a hero's tile by card id and taps on from there to the enchant screen. openEnchant starts
 * where the button to all heroes is in view, and its steps depend on their order, each tap needing
 * the screen that the one before it opened.
 */
#include "support/driver/TeamSteps.h"

#include "game/features/growth/enchant/EnchantContentView.h"
#include "game/features/team/info/CharacterInfoView.h"
#include "game/model/cards/CharacterCard.h"
#include "game/ui/tiles/CharacterProfileItemRenderer.h"

namespace tarrowind {

void tapCardTile(Driver& game, int cardId)
{
    std::shared_ptr<CharacterProfileItemRenderer> found;
    game.waitUntil("the tile of card " + std::to_string(cardId), [&] {
        for (const auto& tile : game.findAll<CharacterProfileItemRenderer>()) {
            // A tile may hold no card and is passed over. If several show the card, the last one
            // found is tapped.
            if (tile->data().card && tile->data().card->id() == cardId)
                found = tile;
        }
        return found != nullptr;
    });
    game.tap(*found);
}

void openEnchant(Driver& game, int cardId)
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

} // namespace tarrowind
