#pragma once

#include <memory>
#include <vector>

namespace tarrowind {

class CharacterCard;

/// One place in a list of cards: a card, the way to the call to arms, or with neither an empty slot.
struct CardListItem {
    std::shared_ptr<CharacterCard> card{};
    bool callToArms = false;
};

class PlayerProfile;

/// The active team's cards in slot order, then empty slots up to a full team.
std::vector<CardListItem> teamSlotsOf(const PlayerProfile& profile);

} // namespace tarrowind
