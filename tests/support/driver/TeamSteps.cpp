#include "support/driver/TeamSteps.h"

#include "game/model/cards/CharacterCard.h"
#include "game/ui/tiles/CharacterProfileItemRenderer.h"

namespace tarrowind {

void tapCardTile(Driver& game, int cardId)
{
    std::shared_ptr<CharacterProfileItemRenderer> found;
    game.waitUntil("the tile of card " + std::to_string(cardId), [&] {
        for (const auto& tile : game.findAll<CharacterProfileItemRenderer>()) {
            if (tile->data().card && tile->data().card->id() == cardId)
                found = tile;
        }
        return found != nullptr;
    });
    game.tap(*found);
}

} // namespace tarrowind
