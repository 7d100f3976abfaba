#include "engine/ui/controls/Button.h"
#include "game/features/growth/inventory/InventoryView.h"
#include "game/features/growth/inventory/ResourceInventoryItemRenderer.h"
#include "game/features/growth/resources/ResourceDetailsPopup.h"
#include "game/features/growth/resources/ResourcePurchaseEvents.h"
#include "game/features/worldmap/WorldMapLayer.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/controls/AmountSelector.h"
#include "support/driver/Journey.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {
namespace {

struct InventoryFixture {
    static void openInventory(Driver& game)
    {
        game.tap("button_inventory");
        game.waitFor<InventoryView>();
        game.runFor(800);
    }

    static void openDetails(Driver& game, const std::string& resourceId)
    {
        game.tap(resourceId + "Tile");
        game.waitFor<ResourceDetailsPopup>();
        game.runFor(800);
    }
};

using InventoryOnEachScreen = JourneyOnEachScreen;
INSTANTIATE_TEST_SUITE_P(Screens, InventoryOnEachScreen, testing::Values("phone", "tablet"));

TEST_P(InventoryOnEachScreen, EveryResourceHasATileAndItsDetailsBuyAtOnce)
{
    startEdited(game, "mid", [](proto::PlayerStateTO& state) {
        for (auto& resource : state.profile->resources)
            resource.amount = resource.resourceId == "ironBark" ? 4 : 0;
    });
    InventoryFixture::openInventory(game);
    for (const char* id : {"emberDust", "ironBark", "riverPearl", "moonSilver", "ankh"})
        EXPECT_TRUE(game.find(std::string(id) + "Tile")) << id;
    screenshot("inventory");

    InventoryFixture::openDetails(game, "ironBark");
    const int coins = game.profile().coins();
    auto& selector = game.named<AmountSelector>("amountSelector");
    game.tap(*game.find("increase", &selector));
    game.tap(*game.find("increase", &selector));
    EXPECT_TRUE(game.shows("X135"));
    screenshot("resource-details");

    game.tap("purchaseButton");
    game.waitUntilGone<ResourceDetailsPopup>();
    EXPECT_EQ(game.profile().getResource("ironBark")->amount, 7);
    EXPECT_EQ(game.profile().coins(), coins - 135);
    game.runFor(500);
    EXPECT_TRUE(game.shows("7", game.find("ironBarkTile").get()));
    game.expectInSyncWithServer();
}

struct Inventory : Journey {};

TEST_F(Inventory, ARareResourceOffersNoPurchaseAndAPlaceLeadsToTheMap)
{
    game.start("mid");
    InventoryFixture::openInventory(game);
    InventoryFixture::openDetails(game, "moonSilver");
    EXPECT_FALSE(game.find("purchaseButton"));
    EXPECT_FALSE(game.find("amountSelector"));
    game.screenshot("rare-resource-details");
    game.tap("closeButton");
    game.waitUntilGone<ResourceDetailsPopup>();

    InventoryFixture::openDetails(game, "emberDust");
    game.tap("Fog's Edge");
    game.waitUntilGone<ResourceDetailsPopup>();
    game.waitUntilGone<InventoryView>();
    game.expectInSyncWithServer();
}

TEST_F(Inventory, TheAmountStaysWithinItsBoundsAndAShortPurseCannotBuy)
{
    startEdited(game, "mid", [](proto::PlayerStateTO& state) { state.profile->coins = 100; });
    InventoryFixture::openInventory(game);
    InventoryFixture::openDetails(game, "riverPearl");
    auto& selector = game.named<AmountSelector>("amountSelector");
    EXPECT_EQ(selector.currentAmount(), 1);
    game.tap(*game.find("decrease", &selector));
    EXPECT_EQ(selector.currentAmount(), 1);
    selector.setCurrentAmount(1e12);
    EXPECT_EQ(selector.currentAmount(), ResourceDetailsPopup::MAX_PURCHASE_AMOUNT);
    selector.setCurrentAmount(2);
    EXPECT_FALSE(game.named<Button>("purchaseButton").isEnabled());
    game.expectInSyncWithServer();
}

TEST_F(Inventory, APurchaseThatThePurseCannotCoverIsRefusedBeforeAnythingChanges)
{
    game.start("mid");
    const auto coinsBefore = game.profile().coins();
    const auto pearlsBefore = game.profile().getResource("riverPearl")->amount;
    struct Case {
        std::string resourceId;
        int amount;
    };
    // Too dear; so many that the price leaves 32 bits; none; fewer than none; not for sale.
    for (const Case& asked : {Case{"riverPearl", 500}, Case{"riverPearl", 50'000'000}, Case{"riverPearl", 0},
                              Case{"riverPearl", -3}, Case{"moonSilver", 1}}) {
        game.errors.expect("Refused");
        game.dispatch(ResourcePurchaseEvent(ResourcePurchaseEvent::PURCHASE_RESOURCE, asked.resourceId, asked.amount));
        game.runFrames(2);
    }
    EXPECT_EQ(game.profile().coins(), coinsBefore);
    EXPECT_EQ(game.profile().getResource("riverPearl")->amount, pearlsBefore);
    game.expectInSyncWithServer();
}

} // namespace
} // namespace tarrowind
