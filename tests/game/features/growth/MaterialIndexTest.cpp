/*
 * Checks which evolution materials a card can serve as, matching by the beginning of the ids. The
 * index is built from a list of materials and answers with positions in that list, so a material
 * named twice is reported twice.
 */
#include "game/features/growth/evolve/EvolutionCostVO.h"
#include "game/model/SmallWorld.h"
#include "game/model/cards/CharacterCard.h"
#include "proto/Cards.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace tarrowind {
namespace {

struct MaterialIndexTest : testing::Test, GameFixture {
    MaterialIndexTest()
    {
        auto content = smallworld::content();
        // Added to the content so that a card matching none of the materials can be built.
        content.cards.push_back({.id = "page", .race = "human"});
        signIn(content, smallworld::player());
    }

    static std::shared_ptr<EvolutionCostVO> material(const char* id)
    {
        return EvolutionCostVO::fromEvolutionCostTO(
            {.amount = 1, .type = proto::EvolutionCostsType::EvolutionCost_Card, .costId = id});
    }

    // Collects the positions that the index hands to its callback; a test compares them without
    // regard to order.
    static std::vector<std::size_t> matches(const MaterialIndex& index, const char* refId)
    {
        std::vector<std::size_t> found;
        index.forEachMatch(CharacterCard(refId), [&](std::size_t material) { found.push_back(material); });
        return found;
    }
};

// A card answers every material whose id begins its template's, one named twice as often, and no other.
TEST_F(MaterialIndexTest, ACardAnswersEachMaterialWhoseIdBeginsItsOwn)
{
    using testing::UnorderedElementsAre;
    // Positions 0 and 2 hold "squire_2", position 1 holds "squire". The card "squire_2" begins
    // with both ids and so answers all three, but "squire" does not begin with "squire_2" and
    // answers position 1 alone.
    const MaterialIndex index({material("squire_2"), material("squire"), material("squire_2")});
    EXPECT_THAT(matches(index, "squire"), UnorderedElementsAre(1));
    EXPECT_THAT(matches(index, "squire_2"), UnorderedElementsAre(0, 1, 2));
    EXPECT_THAT(matches(index, "page"), testing::IsEmpty());
    EXPECT_TRUE(index.matchesAny(CharacterCard("squire_2")));
    EXPECT_FALSE(index.matchesAny(CharacterCard("page")));
    EXPECT_FALSE(MaterialIndex().matchesAny(CharacterCard("squire")));
}

} // namespace
} // namespace tarrowind
