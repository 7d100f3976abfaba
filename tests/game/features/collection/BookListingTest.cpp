/*
 * Checks which cards the book lists and in what order, for a race and for a collection. The
 * fixture signs in with its own small set of cards, and ownership is passed in as a predicate, so
 * it can vary from test to test without changing the player. Evolution lines appear under their
 * first stage; lines reaching five stars come first, and within that grouping the key decides.
 */
#include "game/features/collection/book/BookListing.h"
#include "game/model/SmallWorld.h"
#include "game/model/content/GameContent.h"
#include "proto/Cards.h"
#include "proto/Rewards.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace tarrowind {

namespace {

using testing::ElementsAre;

proto::CardTemplateTO card(std::string id, std::string race, int rarity, int maxRarity,
                           std::optional<std::string> next = {})
{
    return {.id = std::move(id),
            .rarity = rarity,
            .race = std::move(race),
            .maxLevel = 10,
            .maxRarity = maxRarity,
            .nextEvolutionCharacterCardId = std::move(next)};
}

/// A three-stage five-star line, a two-stage one, a single five-star card, lower cards, a card without a
/// maximum level, one above five stars, and another race.
struct BookListingTest : testing::Test {
    BookListingTest()
    {
        auto content = smallworld::content();
        auto noMaxLevel = card("drifter", "human", 4, 4);
        noMaxLevel.maxLevel.reset();
        content.cards = {card("lowKnight", "human", 2, 2),
                         card("seer", "human", 3, 5, "seer_2"),
                         card("seer_2", "human", 4, 5, "seer_3"),
                         card("seer_3", "human", 5, 5),
                         card("queen", "human", 5, 5),
                         card("archer", "human", 4, 5, "archer_2"),
                         card("archer_2", "human", 5, 5),
                         card("fourStar", "human", 4, 4),
                         noMaxLevel,
                         card("sixStar", "human", 6, 6),
                         card("owl", "strix", 5, 5)};
        game.signIn(content, player());
    }

    // The player holds no cards and no team entries, as the small world's cards are replaced by
    // those above.
    static proto::PlayerStateTO player()
    {
        auto state = smallworld::player();
        state.profile->cards.clear();
        state.profile->teamEntries.clear();
        return state;
    }

    // The returned predicate owns the set, so it may outlive the call. The transparent comparator
    // lets contains() take a string_view without building a string.
    BookListing::Owned owning(std::set<std::string, std::less<>> ids)
    {
        return [ids = std::move(ids)](std::string_view id) { return ids.contains(id); };
    }

    GameFixture game;
};

TEST_F(BookListingTest, ListsFirstStagesWithAMaximumLevelFiveStarLinesFirst)
{
    // Unowned lines are keyed by their own stars; equal keys keep the content's order.
    EXPECT_THAT(BookListing::raceListing("human", owning({})),
                ElementsAre("queen", "archer", "seer", "fourStar", "lowKnight"));
}

TEST_F(BookListingTest, AnOwnedLineIsKeyedByTheStagesHeld)
{
    // Stages 1 and 3 of the seer give 2; the archer's first stage alone gives 1; the queen keeps her 5.
    const auto owned = owning({"seer", "seer_3", "archer"});
    EXPECT_EQ(BookListing::getEvolutionProgress(GameContent::instance().getCard("seer"), owned), 2);
    // Unowned, the archer with 4 stars would precede the seer with 3; the held stages, 1 against
    // 2, turn that round.
    EXPECT_THAT(BookListing::raceListing("human", owned),
                ElementsAre("queen", "seer", "archer", "fourStar", "lowKnight"));
}

TEST_F(BookListingTest, ACollectionKeepsOnlyListableFirstStagesOfAnyRace)
{
    // Of the seven ids, seer_2 is a later stage, drifter has no maximum level, sixStar exceeds
    // five stars and nobody is not in the content. Holding seer_2 does not list it, but its line
    // still appears through seer.
    const proto::CardCollectionTO collection{
        .id = "mixed", .cardIds = {"lowKnight", "seer_2", "owl", "drifter", "sixStar", "nobody", "seer"}};
    EXPECT_THAT(BookListing::collectionListing(collection, owning({"seer_2"})),
                ElementsAre("owl", "seer", "lowKnight"));
}

TEST_F(BookListingTest, AChainEndsAtALinkThatNamesNoCard)
{
    auto content = smallworld::content();
    content.version = 8;
    // The next stage is named but does not exist, so the chain holds just the card it started
    // from.
    content.cards = {card("lost", "human", 3, 5, "missing")};
    game.signIn(content, player());
    EXPECT_EQ(BookListing::evolutionChain(GameContent::instance().getCard("lost")).size(), 1U);
}

} // namespace

} // namespace tarrowind
