/*
 * Turns a menu id into the text of its enumerator by using the enumerator's value as an index into
 * a constant table.
 */
#include "game/events/MenuEvents.h"

#include <iterator>

namespace tarrowind {

std::string menuName(MenuId menu)
{
    // The order must match `MenuId` exactly, since position is the only link: `PVP` has the value
    // 9 and so reads the tenth entry.
    static constexpr const char* NAMES[] = {"MAP",
                                            "TEAM_EDIT",
                                            "TEAM_SWAP_CARDS",
                                            "SWAP_TAROT_CARDS",
                                            "CHARACTER_INFO",
                                            "ALL_HEROES",
                                            "ENCHANT",
                                            "GO_TO_BATTLE",
                                            "BATTLE_TIMED_LOCATION",
                                            "PVP",
                                            "PVP_LAYERS",
                                            "SHOP",
                                            "CALL_TO_ARMS",
                                            "INVENTORY",
                                            "EVENT_BOARD",
                                            "SELECT_EVOLVE_CARDS",
                                            "ARCANA",
                                            "LEADERBOARD",
                                            "PREVIOUS"};
    // `PREVIOUS` is 18, so 19 names are required. This catches a missing or extra name, not two
    // that are swapped, and relies on `PREVIOUS` staying last.
    static_assert(std::size(NAMES) == static_cast<std::size_t>(MenuId::PREVIOUS) + 1);
    return NAMES[static_cast<std::size_t>(menu)];
}

} // namespace tarrowind
