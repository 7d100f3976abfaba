/*
 * Lists the current team's cards in the order of the profile's ids and brings the list to a fixed
 * length.
 */
#include "game/ui/tiles/CardListItem.h"

#include "game/core/Constants.h"
#include "game/model/player/PlayerProfile.h"

namespace tarrowind {

std::vector<CardListItem> teamSlotsOf(const PlayerProfile& profile)
{
    std::vector<CardListItem> slots;
    for (const int id : profile.currentTeamCharacterIds())
        slots.push_back({profile.getCharacterById(id)});
    // Pads with default items, which have no card, and would also cut off any cards beyond the
    // limit.
    slots.resize(Constants::MAX_TEAM_CREWS);
    return slots;
}

} // namespace tarrowind
