/*
 * Turns card ids into the ordered listing that a page of the book shows. Ids are resolved to
 * templates, filtered into a five-star group and a lower one, sorted within each group and joined
 * again as ids. Ownership comes in as a function, so the listing rules themselves don't depend on
 * the signed-in player; playerOwned() supplies the real one.
 */
#include "game/features/collection/book/BookListing.h"

#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "proto/Cards.h"
#include "proto/Rewards.h"

#include <algorithm>

namespace tarrowind::BookListing {

namespace {

constexpr int FIVE_STARS = 5;

// Turns the content store's exception into null, so that one unknown id is skipped and doesn't
// abort a whole listing.
const proto::CardTemplateTO* findCard(std::string_view id)
{
    try {
        return &GameContent::instance().getCard(id);
    } catch (const UnknownContentError&) {
        return nullptr;
    }
}

/// A first stage with a maximum level; evolved stages are listed through their first.
bool isListable(const proto::CardTemplateTO& card)
{
    return card.maxLevel.has_value() && !GameContent::instance().evolutionCards().contains(card.id);
}

// An owned line of three stages with two held gets key 2, while an unowned card of rarity 3 gets 3
// and is listed before it. The owned check means that a progress key is at least 1.
int fiveStarKey(const proto::CardTemplateTO& card, const Owned& owned)
{
    if (owned(card.id) && card.nextEvolutionCharacterCardId)
        return getEvolutionProgress(card, owned);
    return card.rarity;
}

// An empty race means no race filter. The result points into the content store and keeps the order
// of the ids.
Cards filtered(std::span<const std::string> ids, const std::optional<std::string_view>& race, bool fiveStars)
{
    Cards kept;
    for (const auto& id : ids) {
        const auto* card = findCard(id);
        if (!card || !isListable(*card) || (race && card->race != *race))
            continue;
        if (fiveStars ? card->maxRarity == FIVE_STARS : card->maxRarity < FIVE_STARS)
            kept.push_back(card);
    }
    return kept;
}

// Takes the groups by value, as it sorts them in place. Five-star cards come first whatever their
// keys.
std::vector<std::string> joined(Cards fiveStars, Cards lower, const Owned& owned)
{
    sortFiveStarCharacters(fiveStars, owned);
    sortCharacters(lower);
    std::vector<std::string> listed;
    for (const auto* card : fiveStars)
        listed.push_back(card->id);
    for (const auto* card : lower)
        listed.push_back(card->id);
    return listed;
}

} // namespace

std::vector<const proto::CardTemplateTO*> evolutionChain(const proto::CardTemplateTO& first)
{
    // The content store refuses chains that loop; the bound only keeps a fault from hanging the game.
    const auto limit = GameContent::instance().getAllCardIds().size();
    std::vector<const proto::CardTemplateTO*> chain{&first};
    // The reference in the loop is to the last stage found, so each step follows that stage's own
    // link.
    while (chain.back()->nextEvolutionCharacterCardId && chain.size() <= limit) {
        const auto* next = findCard(*chain.back()->nextEvolutionCharacterCardId);
        if (!next)
            break;
        chain.push_back(next);
    }
    return chain;
}

// Stages needn't be held in sequence: with the first and third of three held, the result is 2.
int getEvolutionProgress(const proto::CardTemplateTO& card, const Owned& owned)
{
    const auto chain = evolutionChain(card);
    return static_cast<int>(std::ranges::count_if(chain, [&owned](const auto* stage) { return owned(stage->id); }));
}

Cards filterFiveStarCardsByRace(const std::vector<std::string>& ids, std::string_view race)
{
    return filtered(ids, race, true);
}

Cards filterNonFiveStarCardsByRace(const std::vector<std::string>& ids, std::string_view race)
{
    return filtered(ids, race, false);
}

Cards filterFiveStarCardsNonRace(std::span<const std::string> ids)
{
    return filtered(ids, std::nullopt, true);
}

Cards filterNonFiveStarCardsNonRace(std::span<const std::string> ids)
{
    return filtered(ids, std::nullopt, false);
}

// Equal keys keep the content's order.
void sortFiveStarCharacters(Cards& cards, const Owned& owned)
{
    std::ranges::stable_sort(cards, std::greater{}, [&owned](const auto* card) { return fiveStarKey(*card, owned); });
}

// Cards with the same reachable stars keep their incoming order, thanks to the stable sort.
void sortCharacters(Cards& cards)
{
    std::ranges::stable_sort(cards, std::greater{}, &proto::CardTemplateTO::maxRarity);
}

std::vector<std::string> raceListing(std::string_view race, const Owned& owned)
{
    const auto& ids = GameContent::instance().getAllCardIds();
    return joined(filterFiveStarCardsByRace(ids, race), filterNonFiveStarCardsByRace(ids, race), owned);
}

// The ids are copied into a local vector that outlives both filter calls, which view it through a
// span.
std::vector<std::string> collectionListing(const proto::CardCollectionTO& collection, const Owned& owned)
{
    const std::vector<std::string> ids(collection.cardIds.begin(), collection.cardIds.end());
    return joined(filterFiveStarCardsNonRace(ids), filterNonFiveStarCardsNonRace(ids), owned);
}

// Looks the player up at each call and not when the function is made, so a kept copy follows a
// change of player or of holdings.
Owned playerOwned()
{
    return [](std::string_view id) { return signedInPlayer().playerTokens().hasOwnedCard(id); };
}

} // namespace tarrowind::BookListing
