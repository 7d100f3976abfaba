/*
 * Raises heroes by a level on the enchant screen and checks that level, resources and coins change
 * by what was shown, or not at all. Tests record the amounts, act through the same confirm button
 * and compare afterwards. With enough resources that button leads to a question, and with too few
 * to a popup that sells the missing ones, after which the enchant has to be confirmed again. Most
 * of what is specific to a test comes from editing the saved player before the start.
 */
#include "engine/text/TextBlock.h"
#include "engine/ui/controls/Button.h"
#include "game/features/growth/enchant/EnchantCharacterContainer.h"
#include "game/features/growth/resources/EnchantmentResourcesPurchasePopUp.h"
#include "game/features/growth/resources/ResourceDetailsPopup.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/controls/CharacterGraphic.h"
#include "game/ui/popups/ConfirmOrCancelPopup.h"
#include "journeys/growth/GrowthFixture.h"

namespace tarrowind {
namespace {

// Gathers the amounts by resource id, so that two snapshots compare as a whole, whatever the order
// in the profile. A change to a resource that was not part of the cost shows up too.
std::map<std::string, int> amountsOf(const PlayerProfile& profile)
{
    std::map<std::string, int> amounts;
    for (const auto& resource : profile.resources())
        amounts[resource.resourceId] = resource.amount;
    return amounts;
}

using EnchantOnEachScreen = JourneyOnEachScreen;
INSTANTIATE_TEST_SUITE_P(Screens, EnchantOnEachScreen, testing::Values("phone", "tablet"));

TEST_P(EnchantOnEachScreen, ConfirmingRaisesTheLevelForExactlyTheCostsShown)
{
    game.start("mid");
    openEnchant(game, LANTERN);
    // The reference is held across the enchant and read again afterwards, so the card must be
    // updated in place and not replaced.
    auto& card = *game.profile().getCharacterById(LANTERN);
    ASSERT_EQ(card.getLevel(), 7);
    EXPECT_TRUE(game.find<EnchantCharacterContainer>()->character());
    // Read before confirming, while the card is at level 7, because these are the costs of the
    // step to 8.
    const auto shownCosts = card.enchantedCardStatsClone()->getEnchantmentCosts();
    for (const auto& cost : shownCosts)
        EXPECT_TRUE(game.find("needed_" + cost.resourceId)) << cost.resourceId;
    EXPECT_TRUE(game.shows("+"));
    screenshot("enchant");

    auto expected = amountsOf(game.profile());
    // A cost for a resource the player does not have would start from 0 and go negative here, and
    // the comparison below would fail.
    for (const auto& cost : shownCosts)
        expected[cost.resourceId] -= cost.amount;
    confirmEnchant(game);
    game.runFor(300);
    screenshot("enchant-celebration");
    game.runFor(2000);

    EXPECT_EQ(card.getLevel(), 8);
    EXPECT_EQ(amountsOf(game.profile()), expected);
    game.expectInSyncWithServer();
    // Shows that the new level was saved and not just kept in memory. The card is looked up again,
    // as the reference above belongs to the session that ended.
    game.restart();
    EXPECT_EQ(game.profile().getCharacterById(LANTERN)->getLevel(), 8);
}

using EnchantStatsOnEachScreen = JourneyOnEachScreen;
INSTANTIATE_TEST_SUITE_P(Screens, EnchantStatsOnEachScreen, EACH_SCREEN);

TEST_P(EnchantStatsOnEachScreen, TheGainsStayInsideTheRing)
{
    game.start("mid");
    openEnchant(game, LANTERN);
    screenshot("enchant-stats");
    const Rect ring = game.find("enchantStatsRing")->boundsIn(nullptr);
    for (const char* stat : {"enchantHealth", "enchantAttack", "enchantDefence"}) {
        // Looks for the text inside the named stat, since its own box is what has to fit, not that
        // of the control around it.
        const auto text = game.find<TextBlock>(game.find(stat).get());
        ASSERT_TRUE(text) << stat;
        // The limit of 8 leaves 2 pixels between text and edge. With the ring's picture ending at
        // 500, the edge is at 494 and the text may reach down to 492.
        const Rect box = text->boundsIn(nullptr);
        // Inside the ring's edge, which is drawn 6 pixels within its picture.
        EXPECT_LE(box.bottom(), ring.bottom() - 8) << stat;
    }
}

struct Enchant : Journey {};

TEST_F(Enchant, NoOnTheQuestionChangesNothing)
{
    game.start("mid");
    openEnchant(game, LANTERN);
    const auto before = amountsOf(game.profile());
    game.tap("confirmEnchant");
    game.waitFor<ConfirmOrCancelPopup>();
    game.runFor(500);
    game.tap("No");
    game.waitUntilGone<ConfirmOrCancelPopup>();
    EXPECT_EQ(game.profile().getCharacterById(LANTERN)->getLevel(), 7);
    EXPECT_EQ(amountsOf(game.profile()), before);
    game.expectInSyncWithServer();
}

TEST_F(Enchant, MissingResourcesAreBoughtInOneTapAndTheEnchantThenGoesThrough)
{
    startEdited(game, "mid", [](proto::PlayerStateTO& state) { setResources(state, 0); });
    openEnchant(game, LANTERN);
    const int coins = game.profile().coins();

    game.tap("confirmEnchant");
    const auto popUp = game.waitFor<EnchantmentResourcesPurchasePopUp>();
    game.runFor(500);
    // Kept before the purchase, because the popup that knows the total is closed by it.
    const std::int64_t total = popUp->total();
    EXPECT_GT(total, 0);
    EXPECT_TRUE(game.shows("X" + std::to_string(total)));
    game.screenshot("enchant-missing-resources");
    game.tap("buyMissing");
    game.waitUntilGone<EnchantmentResourcesPurchasePopUp>();
    EXPECT_EQ(game.profile().coins(), coins - total);
    // Buying only fills up the resources. The level moves with the second confirmation below.
    EXPECT_EQ(game.profile().getCharacterById(LANTERN)->getLevel(), 7);

    confirmEnchant(game);
    game.runFor(2000);
    EXPECT_EQ(game.profile().getCharacterById(LANTERN)->getLevel(), 8);
    game.expectInSyncWithServer();
}

TEST_F(Enchant, ARareShortfallCannotBeBoughtAndClosingChangesNothing)
{
    startEdited(game, "mid", [](proto::PlayerStateTO& state) {
        for (auto& card : state.profile->cards) {
            if (card.id == RUSTY_RAIN) {
                // Puts the hero at a tier and level whose enchant needs moonSilver, the one
                // resource that is then emptied.
                card.refId = "rustyRain_3";
                card.level = 15;
            }
        }
        for (auto& resource : state.profile->resources) {
            if (resource.resourceId == "moonSilver")
                resource.amount = 0;
        }
    });
    openEnchant(game, RUSTY_RAIN);
    const auto before = amountsOf(game.profile());
    const int coins = game.profile().coins();
    game.tap("confirmEnchant");
    game.waitFor<EnchantmentResourcesPurchasePopUp>();
    game.runFor(500);
    EXPECT_TRUE(game.find("moonSilverMissing"));
    // The button stays on the popup but is disabled, so a shortfall of this resource cannot be
    // paid for with coins.
    EXPECT_FALSE(game.named<Button>("buyMissing").isEnabled());
    game.screenshot("enchant-rare-missing");
    game.tap("closeButton");
    game.waitUntilGone<EnchantmentResourcesPurchasePopUp>();
    EXPECT_EQ(amountsOf(game.profile()), before);
    EXPECT_EQ(game.profile().coins(), coins);
    EXPECT_EQ(game.profile().getCharacterById(RUSTY_RAIN)->getLevel(), 15);
    game.expectInSyncWithServer();
}

TEST_F(Enchant, ANeededResourceOpensItsDetailsAndAPurchaseThereShowsAtOnce)
{
    startEdited(game, "mid", [](proto::PlayerStateTO& state) { setResources(state, 0); });
    openEnchant(game, LANTERN);
    game.tap("needed_ironBark");
    game.waitFor<ResourceDetailsPopup>();
    game.runFor(800);
    game.tap("purchaseButton");
    game.waitUntilGone<ResourceDetailsPopup>();
    game.runFor(300);
    // The search is limited to this resource's owned amount, as a "1" elsewhere on the screen
    // would prove nothing. One purchase takes it from 0 to 1.
    EXPECT_TRUE(game.shows("1", game.find("owned_ironBark").get()));
    game.expectInSyncWithServer();
}

TEST_F(Enchant, TheLastLevelTurnsThePanelToTheEvolution)
{
    startEdited(game, "mid", [](proto::PlayerStateTO& state) {
        for (auto& card : state.profile->cards) {
            if (card.id == LANTERN)
                card.level = 9;
        }
    });
    openEnchant(game, LANTERN);
    confirmEnchant(game);
    game.runFor(2000);
    // Both are checked, since the evolve button has to take the place of the confirm button and
    // not stand beside it.
    EXPECT_TRUE(game.find("evolve"));
    EXPECT_FALSE(game.find("confirmEnchant"));
    EXPECT_TRUE(game.shows("MAX"));
    game.screenshot("enchant-at-the-top");
    game.expectInSyncWithServer();
}

} // namespace
} // namespace tarrowind
