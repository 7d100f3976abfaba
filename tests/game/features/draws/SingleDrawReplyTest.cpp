/*
 * Checks how the reply to a single draw is split: the first card becomes the won card, and the
 * rest leave just their graphic ids. Replies of three, one and no cards are tried.
 */
#include "game/features/draws/SingleDrawReply.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/content/GameContent.h"
#include "proto/CharacterCard.h"
#include "proto/GameContent.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace tarrowind {

namespace {

proto::CharacterCardTO card(int id, std::string refId)
{
    return {.id = id, .refId = std::move(refId), .level = 1};
}

// The server always sends three; a shorter reply must neither invent nor lose a card.
TEST(SingleDrawReply, TheFirstCardIsWonAndOnlyThePicturesOfTheOthersAreKept)
{
    const GameFixture game;
    GameContent::instance().updateContent(GameFixture::sampleContent());

    // The won card has id 7, while the other two carry id 0; they are kept in reply order as
    // pictures, not as cards.
    const auto full = readSingleDrawReply(
        std::vector<proto::CharacterCardTO>{card(7, "lantern"), card(0, "pikeWarden"), card(0, "hedgeArcher")});
    // An assertion that ends the test, since the next lines dereference the won card.
    ASSERT_TRUE(full.won);
    EXPECT_EQ(full.won->id(), 7);
    EXPECT_EQ(full.won->getRefId(), "lantern");
    EXPECT_EQ(full.almostWonGraphicIds, (std::vector<std::string>{"pikeWarden", "hedgeArcher"}));

    const auto alone = readSingleDrawReply(std::vector<proto::CharacterCardTO>{card(8, "pikeWarden")});
    ASSERT_TRUE(alone.won);
    EXPECT_EQ(alone.won->id(), 8);
    EXPECT_TRUE(alone.almostWonGraphicIds.empty());

    // An empty reply gives no won card, which callers have to test for before using it.
    const auto none = readSingleDrawReply(std::vector<proto::CharacterCardTO>{});
    EXPECT_FALSE(none.won);
    EXPECT_TRUE(none.almostWonGraphicIds.empty());
}

} // namespace

} // namespace tarrowind
