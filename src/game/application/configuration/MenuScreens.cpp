#include "game/application/configuration/MenuScreens.h"

#include "game/application/Globals.h"
#include "game/viewlayer/components/menu/MenuContent.h"

namespace tarrowind {

// A row reads: rows[MenuId::CHARACTER_INFO] = [](const MenuData& data) { return make<CharacterInfoView>(data.card); };
MenuScreens::MenuScreens()
{
    // Teams.

    // Heroes.

    // Battle entry.

    // Timed locations and the event board.

    // Enchanting, evolving and the inventory.

    // Tarot cards and the collection book.

    // The shop and the call to arms.

    // PvP.

    // Leaderboards.
}

MenuScreens& MenuScreens::instance()
{
    return global<MenuScreens>();
}

} // namespace tarrowind
