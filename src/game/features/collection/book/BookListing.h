#pragma once

#include "proto/Forward.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Which cards a page of the collection book lists, and how they count. Only the first stage of each line is
/// listed, only cards that have a maximum level, five-star lines first; a card counts as the player's when the
/// player has ever held that first stage.
namespace tarrowind::BookListing {

using Owned = std::function<bool(std::string_view templateId)>;

/// The template and every stage that it evolves into, in order. A link that names no card ends the chain.
std::vector<const proto::CardTemplateTO*> evolutionChain(const proto::CardTemplateTO& first);

/// How many stages of the template's chain, itself included, the player has ever held.
int getEvolutionProgress(const proto::CardTemplateTO& card, const Owned& owned);

using Cards = std::vector<const proto::CardTemplateTO*>;

// The two groups of a listing, from the ids given: lines of five stars, and those of fewer. Ids that name no
// card, evolved stages, cards without a maximum level and those above five stars are left out.
Cards filterFiveStarCardsByRace(const std::vector<std::string>& ids, std::string_view race);
Cards filterNonFiveStarCardsByRace(const std::vector<std::string>& ids, std::string_view race);
Cards filterFiveStarCardsNonRace(std::span<const std::string> ids);
Cards filterNonFiveStarCardsNonRace(std::span<const std::string> ids);

/// Five-star lines by the stages held of an owned line that evolves, else by their stars; the highest first.
void sortFiveStarCharacters(Cards& cards, const Owned& owned);
/// The others by the stars that they can reach, the highest first.
void sortCharacters(Cards& cards);

/// The cards of a race, from every card of the content.
std::vector<std::string> raceListing(std::string_view race, const Owned& owned);
/// The cards of a collection, in its order.
std::vector<std::string> collectionListing(const proto::CardCollectionTO& collection, const Owned& owned);

/// The player's own view of what has ever been held.
Owned playerOwned();

} // namespace tarrowind::BookListing
