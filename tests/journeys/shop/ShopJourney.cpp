/*
 * Plays the shop from the opening of its window to the balance after a purchase, on a simulated
 * clock and against a development server that can be told to fail. Steps shared by the tests, such
 * as openShop, listed, strip and buy, come from ShopSteps, and the fixtures add a parameter: the
 * device, the language, the moment a sale ends or the fault. Device and language are set in the
 * constructor or before start, since the game reads them as it starts. Tests that buy, cancel or
 * fail mostly end by comparing balances, looking for a leftover InAppPurchaseController and
 * checking the game against the server.
 */
#include "engine/display/DisplayEngine.h"
#include "engine/display/Image.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/scrolling/List.h"
#include "game/features/battle/popups/BattleGoToStorePopup.h"
#include "game/features/battle/popups/DefeatPopup.h"
#include "game/features/shop/flashsales/FlashSaleViews.h"
#include "game/features/shop/flashsales/SaleDecorations.h"
#include "game/features/shop/purchase/PurchasePopups.h"
#include "game/features/shop/screen/ShopContent.h"
#include "game/features/shop/tiles/ShopItemRenderer.h"
#include "game/features/shop/tiles/ShopTiles.h"
#include "game/features/shop/timed/ActiveTimedProductPackagesContainer.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/shop/IShopProduct.h"
#include "game/model/shop/TimeProductPackage.h"
#include "game/shell/MenuAssetsLoadingScreen.h"
#include "game/ui/popups/ConfirmOrCancelPopup.h"
#include "game/ui/popups/ErrorPopup.h"
#include "game/ui/popups/currency/BattleStorePopup.h"
#include "game/ui/popups/currency/NotEnoughCurrencyPopup.h"
#include "journeys/battle/road/RoadFixture.h"
#include "journeys/shop/ShopSteps.h"
#include "proto/GameContent.h"
#include "support/GameFixture.h"
#include "support/driver/BattleSteps.h"
#include "support/driver/SessionSteps.h"
#include "support/driver/StageSearch.h"

namespace tarrowind {

namespace {

using proto::ProductType;
using proto::ReqRepType;

// Times are in milliseconds, as runFor and skipTime take them: an hour is 3,600,000.
constexpr double MINUTE = 60'000;
constexpr double HOUR = 60 * MINUTE;

// Each test of this fixture runs twice, as phone and as tablet. The parameter also ends the names
// of its screenshots, so the two runs don't overwrite each other's pictures: "coins" becomes
// shop-coins-phone and shop-coins-tablet.
struct Shop : ShopSteps<Journey>, testing::WithParamInterface<std::string> {
    Shop()
    {
        if (GetParam() == "tablet")
            game.settings.device = Driver::TABLET;
    }

    void screenshot(const std::string& name) { game.screenshot("shop-" + name + "-" + GetParam()); }

    /// A discounted tile is the tile of the product that it stands in for, with that one's ribbon; the sale's banner
    /// lies across its middle within its frame, beneath its picture, and the discount's tag over all at its right edge,
    /// on the banner.
    void expectTheSaleDecoration(const std::string& id, const std::string& ribbon)
    {
        // Banner and picture are children of the tile, while the tag is looked for under the whole
        // renderer, because it lies beside the tile and not in it. That is why their order is
        // checked in two different parents below.
        auto& renderer = game.named<ShopItemRenderer>(id);
        const auto& tile = *renderer.tile();
        const auto banner = tile.getChildByName("sale_Banner");
        const auto picture = tile.getChildByName(renderer.product()->iconName());
        const auto tag = game.find<DiscountTag>(&renderer);
        ASSERT_TRUE(banner && picture && tag) << id;
        // The boxes are all taken in the same outermost space, as the pieces have different
        // parents and their own coordinates couldn't be compared.
        const Rect tileBox = tile.boundsIn(nullptr);
        const Rect bannerBox = banner->boundsIn(nullptr);
        const Rect tagBox = tag->boundsIn(nullptr);
        EXPECT_NEAR(bannerBox.center().y, tileBox.center().y, 1) << id;
        EXPECT_GE(bannerBox.x, tileBox.x + 5) << id << ": the banner stays within the tile's frame";
        EXPECT_LE(bannerBox.right(), tileBox.right() - 5) << id;
        // A lower child index is drawn earlier, and so lies beneath.
        EXPECT_LT(tile.getChildIndex(*banner), tile.getChildIndex(*picture)) << id << ": the picture lies over it";
        // The last child of the renderer is drawn after the tile and everything in it.
        EXPECT_EQ(renderer.getChildIndex(*tag), renderer.numChildren() - 1) << id << ": the tag lies over all";
        EXPECT_LE(tagBox.right(), tileBox.right() + 0.5) << id << ": the tag stays within the tile";
        EXPECT_GT(tagBox.x, tileBox.center().x) << id;
        EXPECT_TRUE(tagBox.intersects(bannerBox)) << id;
        const auto label = game.find("ribbon", &renderer);
        ASSERT_TRUE(label) << id << " has no ribbon";
        EXPECT_TRUE(game.shows(Localization::getText(ribbon), label.get())) << id;
        // The price's coin or gem is a fifth of its size.
        const auto price = game.find("price", renderer.tile().get());
        ASSERT_TRUE(price) << id;
        // The icon's name follows the currency of the price, so a tile that shows a coin for a
        // price in gems fails here, as no "gems" is found under its price.
        const auto icon = game.find(
            renderer.product()->priceCurrencyType() == proto::ProductCurrencyType::ProductCurrencyType_Gems ? "gems"
                                                                                                            : "coin",
            price.get());
        ASSERT_TRUE(icon) << id;
        EXPECT_DOUBLE_EQ(icon->scaleX(), 0.2) << id;
    }
};

// The parameter serves as the test's name as it stands, so a new value may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Shop, testing::Values("phone", "tablet"), [](const auto& info) { return info.param; });

// Walks the three tabs in one session, then opens the shop again by the plus and by the shortfall
// popup. The order matters: each way in starts from a shop that has gone, or waitFor would find
// the old one at once.
TEST_P(Shop, OpensFromTheBarThePlusAndTheShortfallWithATabForEachKind)
{
    game.start("mid");
    openShop();
    // An id ending in Sale takes the place of its plain product in the list, so the number and
    // order of the tiles stay as they were.
    screenshot("coins");
    // The fair's sale versions stand in for their listed products.
    EXPECT_THAT(listed(), testing::ElementsAre("coinsBronze", "coinsSilverSale", "coinsGold"));
    expectTheSaleDecoration("coinsSilverSale", "mostPopular");
    EXPECT_TRUE(dynamic_cast<MostPopularShopItem*>(game.named<ShopItemRenderer>("coinsSilverSale").tile().get()));
    // Between its name and its ribbon, the most popular pack's coins still stand near the size of the plain pack's.
    const auto pictureHeight = [&](const std::string& tile, const std::string& picture) {
        // Measured on the stage, so that the scales of tile and picture are both counted.
        return game.named<ShopItemRenderer>(tile).tile()->getChildByName(picture)->boundsIn(nullptr).height;
    };
    EXPECT_GT(pictureHeight("coinsSilverSale", "shop-coins-silver"),
              0.72 * pictureHeight("coinsBronze", "shop-coins-bronze"));
    // The strip is compared without regard to order, the tabs' lists with it. The card pack is
    // offered here though none of the three tabs lists it.
    EXPECT_THAT(strip(), testing::UnorderedElementsAre("cardsGoldSale", "coinsSilverSale", "staminaGoldSale",
                                                       "quickCombatSilverSale"));
    // The coins tab has no explanation, while the stamina tab, whose packages run for a time, has
    // one.
    EXPECT_FALSE(game.find("explanation"));

    game.tap("stamina");
    game.runFor(500);
    screenshot("stamina");
    EXPECT_THAT(listed(), testing::ElementsAre("staminaBronze", "staminaSilver", "staminaGoldSale"));
    EXPECT_TRUE(game.shows("30 MINS"));
    EXPECT_TRUE(game.shows("1.5 HOURS"));
    EXPECT_TRUE(game.find("explanation"));
    expectTheSaleDecoration("staminaGoldSale", "bestValue");
    // The most popular's ribbon lies across the tile's foot, over none of its pictures.
    auto& popular = game.named<ShopItemRenderer>("staminaSilver");
    const Rect ribbon = game.find("ribbon", &popular)->boundsIn(nullptr);
    EXPECT_GT(ribbon.y, popular.tile()->boundsIn(nullptr).center().y);
    // Only the tile's direct children that are Images are held against the ribbon; texts and
    // groups may touch it.
    for (int index = 0; index < popular.tile()->numChildren(); ++index) {
        auto& piece = *popular.tile()->getChildAt(index);
        if (dynamic_cast<Image*>(&piece)) {
            EXPECT_FALSE(piece.boundsIn(nullptr).intersects(ribbon)) << describeTree(piece);
        }
    }

    game.tap("quickCombat");
    game.runFor(500);
    screenshot("quickCombat");
    EXPECT_THAT(listed(), testing::ElementsAre("quickCombatBronze", "quickCombatSilverSale", "quickCombatGold"));
    expectTheSaleDecoration("quickCombatSilverSale", "mostPopular");

    game.tap("close");
    game.waitUntilGone<ShopContent>();
    game.tap("buyMore");
    game.waitFor<ShopContent>();
    game.runFor(1000);
    game.tap("close");
    game.waitUntilGone<ShopContent>();

    // The popup is put up directly, without a purchase that fails, since only its button is under
    // test: it has to open the shop and take the popup away.
    PopUpManager::instance().addPopUp(make<NotEnoughCurrencyPopup>(proto::Currency::CurrencyGems));
    game.tap("shopButton");
    game.waitFor<ShopContent>();
    game.waitUntilGone<NotEnoughCurrencyPopup>();
    // Asked once at the end, so it covers all the tabs and popups opened on the way.
    EXPECT_EQ(game.errors.linesWith("texture could not be found"), 0);
}

TEST_P(Shop, TheDiscountedTilesOfEachTabReadInJapanese)
{
    // The language has to stand before start, which loads the texts.
    game.settings.device.language = "ja";
    game.start("mid");
    openShop();
    screenshot("ja-coins");
    expectTheSaleDecoration("coinsSilverSale", "mostPopular");
    game.tap("stamina");
    game.runFor(500);
    screenshot("ja-stamina");
    expectTheSaleDecoration("staminaGoldSale", "bestValue");
    // Longer words mustn't be clipped or run off the screen; the tiles are drawn at a fixed width
    // whatever the language.
    EXPECT_THAT(game.cutTexts(), testing::IsEmpty());
}

TEST_P(Shop, TheSaleTilesStandWholeAboveTheWindowsFoot)
{
    game.start("mid");
    openShop();
    const double foot = game.stage().stageHeight();
    EXPECT_LE(game.find("flashSaleList")->boundsIn(nullptr).bottom(), foot);
    const auto tiles = game.findAll<FlashSaleItemRenderer>();
    // Without this, an empty strip would pass, as the loop below would check nothing.
    ASSERT_FALSE(tiles.empty());
    // The price box and the discount tag hang below a tile; they too keep clear of the edge.
    for (const auto& tile : tiles) {
        // Goes through the whole tree beneath the tile and not just its own box, because pieces
        // may hang out of it.
        for (const auto& piece : game.findAll<DisplayObject>(tile.get()))
            EXPECT_LE(piece->boundsIn(nullptr).bottom(), foot - 8) << describeTree(*piece);
    }
}

// One account buys its way through four kinds of product, so each balance builds on the one
// before. It starts with 12000 coins and 600 gems. The coin pack brings 13000 and 580, the stamina
// package costs 30 gems, the quick combat package takes 2000 coins and leaves 11000, and the cards
// cost 300 gems, which ends at 250. A changed price or an added purchase shifts all the numbers
// after it.
TEST_P(Shop, EachKindOfPurchaseConfirmsWaitsAndShowsTheNewBalance)
{
    game.start("mid");
    openShop();

    game.tap("coinsBronze");
    game.waitFor<ConfirmOrCancelPopup>();
    screenshot("confirmCoins");
    game.tap("confirmButton");
    game.waitFor<InProgressPopup>();
    game.waitFor<ShopCoinsPurchaseSuccessfulPopUp>();
    game.runFor(800);
    screenshot("coinsBought");
    game.tap("okButton");
    game.waitUntilGone<ShopCoinsPurchaseSuccessfulPopUp>();
    EXPECT_EQ(game.profile().coins(), 13000);
    EXPECT_EQ(game.profile().gems(), 580);
    EXPECT_TRUE(game.shows("13000"));
    EXPECT_TRUE(game.shows("580"));

    game.tap("stamina");
    buy("staminaBronze");
    // The package says, once bought, what it does and how long it runs.
    game.waitFor<ActiveTimeProductDetailsPopUp>();
    game.runFor(500);
    EXPECT_TRUE(game.shows("Unlimited Stamina"));
    EXPECT_TRUE(game.shows("Time left: "));
    game.tap("closeButton");
    game.waitUntilGone<ActiveTimeProductDetailsPopUp>();
    ASSERT_TRUE(game.player().hasTimeProduct(ProductType::ProductType_Stamina));
    // A margin of a minute, since the clock goes on while the popups open and close.
    EXPECT_NEAR(game.player().getTimeProduct(ProductType::ProductType_Stamina)->timeRemaining(), 30 * MINUTE, MINUTE);
    // Another of the same kind asks whether to replace it.
    game.tap("staminaSilver");
    game.waitFor<ConfirmOrCancelPopup>();
    game.runFor(600);
    EXPECT_TRUE(game.shows("still running"));
    screenshot("replacePackage");
    game.tap("cancelButton");
    game.waitUntilGone<ConfirmOrCancelPopup>();
    // A cancelled purchase has to let go of its controller; one still alive would mean that
    // something goes on waiting for an answer.
    EXPECT_FALSE(liveObjectsByClass().contains("InAppPurchaseController"));

    game.tap("quickCombat");
    buyPackage("quickCombatBronze");
    EXPECT_TRUE(game.player().hasTimeProduct(ProductType::ProductType_QuickCombat));
    EXPECT_EQ(game.profile().coins(), 11000);

    // An offer in the strip goes by its product's id with Strip added, which tells it from a tile
    // of the same product in the list.
    game.tap("cardsGoldSaleStrip");
    game.waitFor<ShopBuyCharacterConfirmPopUp>();
    game.runFor(1000);
    screenshot("confirmCards");
    EXPECT_TRUE(game.shows("Buy characters?"));
    game.tap("confirmButton");
    game.waitFor<InProgressPopup>();
    game.waitUntilGone<InProgressPopup>();
    // Owning the cards is checked one by one, because the balance alone would also fit a pack that
    // was paid but not granted.
    for (const std::string card : {"sunmane", "duskScholar", "bellBreaker"})
        EXPECT_TRUE(game.player().playerTokens().hasOwnedCard(card)) << card;
    EXPECT_EQ(game.profile().gems(), 580 - 30 - 300);
    EXPECT_TRUE(game.shows(std::to_string(580 - 30 - 300)));
    game.expectInSyncWithServer();
}

// Checks both currencies in turn. The balance is lowered on the client through the profile, and
// the purchase has to stop before a request leaves, which the empty list of requests at the end
// confirms for both attempts.
TEST_P(Shop, ABalanceThatFallsShortOpensTheShortfallAndBuysNothing)
{
    game.start("mid");
    openShop();
    // Leaves 399 gems, whatever the account began with, which is less than the gold pack costs.
    game.profile().spendGems(game.profile().gems() - 399, "test");
    game.tap("coinsGold");
    const auto gems = game.waitFor<NotEnoughCurrencyPopup>();
    EXPECT_TRUE(game.find("shopButton"));
    // No tab sells gems: the popup says where they are won.
    game.runFor(1000);
    EXPECT_TRUE(game.shows(Localization::getText("gemsAreWon"), gems.get()));
    EXPECT_THAT(game.cutTexts(gems.get()), testing::IsEmpty());
    screenshot("gemsShortfall");
    game.tap("closeButton");
    game.waitUntilGone<NotEnoughCurrencyPopup>();

    // Leaves 1999 coins, one short of the 2000 that the bronze package costs.
    game.profile().spendCoins(game.profile().coins() - 1999, "test");
    game.tap("quickCombat");
    game.tap("quickCombatBronze");
    game.waitFor<NotEnoughCurrencyPopup>();
    // Unlike the popup for gems, the one for coins shows no button to the shop here.
    EXPECT_FALSE(game.find("shopButton"));
    game.tap("closeButton");
    game.runFor(1000);
    EXPECT_TRUE(requestsOf(game, ReqRepType::BuyShopProduct).empty());
    EXPECT_FALSE(liveObjectsByClass().contains("InAppPurchaseController"));
}

// Follows the calendar from Wednesday noon, where the account starts, over a sale's beginning and
// its end. Each jump stops a few seconds short of the change, and runFor then crosses it, so that
// the countdown runs out with the shop open, as it would for a player.
TEST_P(Shop, MovingTheClockCountsDownToASaleRunsItAndEndsIt)
{
    game.start("mid");
    game.skipTime(9 * HOUR);
    openShop();
    // Wednesday 21:00: the fair is over, and Thursday's sale is three hours away.
    ASSERT_TRUE(game.find("nextSaleTime"));
    // The seconds are left out, as opening the shop has already used a few: just under three hours
    // reads 02:59.
    EXPECT_EQ(game.named<Label>("nextSaleTime").text().substr(0, 5), "02:59");
    EXPECT_TRUE(strip().empty());
    screenshot("nextSale");

    // Five seconds before midnight at the latest; the eight that follow carry the clock into
    // Thursday's sale.
    game.skipTime(3 * HOUR - 5000);
    game.runFor(8000);
    waitForTheStrip();
    game.tap("stamina");
    game.runFor(500);
    EXPECT_THAT(strip(), testing::ElementsAre("staminaGoldSale", "quickCombatSilverSale"));
    EXPECT_THAT(listed(), testing::ElementsAre("staminaBronze", "staminaSilver", "staminaGoldSale"));
    EXPECT_TRUE(game.shows("Ends in"));
    EXPECT_TRUE(game.shows("-50%"));
    screenshot("saleRuns");

    // The sale lasts twelve hours. The stop two seconds early and the six seconds run take the
    // clock past its end at noon.
    game.skipTime(12 * HOUR - 2000);
    game.runFor(6000);
    waitForTheStrip();
    EXPECT_TRUE(strip().empty());
    // With the sale over, the plain staminaGold is back in the place that its sale version held.
    EXPECT_THAT(listed(), testing::ElementsAre("staminaBronze", "staminaSilver", "staminaGold"));
    // Thursday noon: the weekend's bazaar opens on Saturday at ten.
    EXPECT_TRUE(game.shows("1 day"));
    screenshot("saleEnded");
    // Three requests for the whole journey, over two changes of sale: the countdown itself mustn't
    // ask the server as it ticks.
    EXPECT_EQ(requestsOf(game, ReqRepType::CurrentFlashSale).size(), 3u);
}

TEST_P(Shop, IsDrawnAgainOnlyAsTheSaleCountsDownWhileTheMapGoesOnMovingBehindIt)
{
    game.start("mid");
    openShop();
    DisplayEngine& display = DisplayEngine::current();
    // The count of frames shown means something only while frames are drawn, so drawing is turned
    // on, and the opening is left to settle before the count begins.
    display.setDrawsFrames(true);
    game.runFor(1500);

    // The shop's background hides the map whole, so that its rain and clouds change no frame: the countdown alone
    // does, once a second.
    const long before = display.framesShown();
    game.runFor(3000);
    // Three seconds bring three steps of the countdown, and one more frame is allowed for where
    // the interval begins. A map that redrew the screen would give far more.
    EXPECT_LE(display.framesShown() - before, 4);
    EXPECT_TRUE(game.shows("Ends in"));
}

TEST_P(Shop, ABoughtPackageCountsDownOnTheMapAndLeavesWithItsPopup)
{
    game.start("mid");
    buyStaminaPackage("staminaBronze");
    game.runFor(1500);

    // A few seconds of the thirty minutes have gone by now, so the minutes read 29.
    EXPECT_TRUE(game.named<Label>("timeLeft").text().starts_with("00:29:"));
    screenshot("packageOnMap");
    game.tap("timedPackage2");
    game.waitFor<ActiveTimeProductDetailsPopUp>();
    game.runFor(1000);
    screenshot("packageDetails");
    EXPECT_TRUE(game.shows("Unlimited Stamina"));

    // Skips the package's whole length while its popup is open, which has to close by itself along
    // with the button on the map.
    game.skipTime(30 * MINUTE);
    game.runFor(2500);
    EXPECT_FALSE(game.find<ActiveTimeProductDetailsPopUp>());
    EXPECT_FALSE(game.find("timedPackage2"));
    EXPECT_FALSE(game.player().hasTimeProduct(ProductType::ProductType_Stamina));
    game.expectInSyncWithServer();
}

// Reaches the store from a won battle: the wish to repeat it leads to a popup that offers the
// store. Closing the store has to leave the victory scene beneath in working order, since
// closeVictoryScene goes on from there.
TEST_P(Shop, TheStoreOverARepeatCheckBuysAndClosesBackToTheCheck)
{
    startWith(game, 2, 1);
    enterLocation(game, "theOldTower");
    fightUntilScene(game);
    seeAllRewards(game);
    game.tap("repeat");
    game.waitFor<BattleGoToStorePopup>();
    game.tap("confirmButton");
    game.waitFor<BattleStorePopup>();
    waitForTheStrip();
    screenshot("storeOverRepeat");

    // Read here and not written as a fixed number, because a battle has been fought since the
    // start; the purchase has to take exactly 2000 from it.
    const int coins = game.profile().coins();
    game.tap("quickCombat");
    buyPackage("quickCombatBronze");
    EXPECT_EQ(game.profile().coins(), coins - 2000);
    game.tap("close");
    game.waitUntilGone<BattleStorePopup>();
    closeVictoryScene(game);
    game.expectInSyncWithServer();
}

TEST_P(Shop, TheStoreOverALostBattleBuysAndClosesBackToTheDefeat)
{
    game.start("all");
    game.profile().spendGems(game.profile().gems() - 5, "test");
    // The player's one fighter has 5 health and a speed of NEVER, so the battle is lost without
    // any further steps.
    startBattle(game, battleAt("ghastlands4", {fighter("lantern", {.health = 5, .speed = NEVER})},
                               {{fighter("ghastling"), fighter("towerRat", {.health = 0})}}));
    // The popup's signal is sent directly in place of a tap on its button, and the offer of the
    // store follows from it.
    game.waitFor<DefeatPopup>()->onContinueClicked.dispatch();
    game.waitFor<BattleGoToStorePopup>();
    game.tap("confirmButton");
    game.waitFor<BattleStorePopup>();
    waitForTheStrip();
    screenshot("storeOverDefeat");

    const int coins = game.profile().coins();
    game.tap("quickCombat");
    buyPackage("quickCombatBronze");
    EXPECT_EQ(game.profile().coins(), coins - 2000);
    game.tap("close");
    game.waitUntilGone<BattleStorePopup>();
    // The defeat has to be there still beneath the store, as the player hasn't decided about it
    // yet.
    EXPECT_TRUE(game.find<DefeatPopup>());
    abandonBattle(game);
}

// Puts an id that no card has into the middle of a pack. The confirmation has to show the three
// real cards out of four ids, and cancelling it has to send nothing.
TEST_P(Shop, ACardPackSkipsTheIdsThatNameNoCard)
{
    game.start("mid");
    auto content = GameFixture::sampleContent();
    for (auto& product : content.shopProductTO) {
        if (product.id == "cardsGoldSale")
            product.cardIds.insert(product.cardIds.begin() + 1, "nobody");
    }
    // The changed content goes in before the shop opens, so that its tiles are built from it.
    GameContent::instance().updateContent(content);
    openShop();
    game.tap("cardsGoldSaleStrip");
    game.waitFor<ShopBuyCharacterConfirmPopUp>();
    game.runFor(1000);
    EXPECT_EQ(game.findAll<CharacterListFullPictureItemRenderer>().size(), 3u);
    game.tap("closeButton");
    game.waitUntilGone<ShopBuyCharacterConfirmPopUp>();
    game.runFor(500);
    EXPECT_TRUE(requestsOf(game, ReqRepType::BuyShopProduct).empty());
    EXPECT_FALSE(liveObjectsByClass().contains("InAppPurchaseController"));
}

// Brings about a reply that says the package was bought but not when it ends. The first reply is
// dropped, the copy that the server keeps is changed, and the request sent again after the timeout
// is answered with that copy. The player has paid, so the wait has to end with a report and
// without a package, until a reload fetches it.
TEST_P(Shop, APackageWithoutItsEndIsPaidReportedAndEndsTheWait)
{
    game.start("mid");
    openShop();
    game.tap("stamina");
    game.addFault({.operation = ReqRepType::BuyShopProduct, .drop = true});
    game.errors.expect("request timeout for BuyShopProductRPCCommand");
    game.errors.expect("came back without its expiration");
    game.tap("staminaBronze");
    game.tap("confirmButton");
    // The edit has to wait for the server to have taken the request, as there is no kept reply to
    // change before, and it has to come before the client asks again.
    game.waitUntil("the purchase", [&] { return !requestsOf(game, ReqRepType::BuyShopProduct).empty(); });
    game.server().editAccount([&](proto::StoredAccount& account) {
        auto reply = proto::decode<proto::BaseResp>(account.lastReply);
        reply.respBuyShopProduct->expiration.reset();
        account.lastReply = proto::encode(reply);
    });
    game.waitFor<InProgressPopup>();
    game.waitUntilGone<InProgressPopup>(20'000);
    // 600 less the 30 of the package: paid once, although the request went out twice.
    EXPECT_EQ(game.profile().gems(), 570);
    EXPECT_FALSE(game.player().hasTimeProduct(ProductType::ProductType_Stamina));
    // The next sync brings the package that the server holds.
    forceReload(game);
    game.waitForScene("GAME_MENU");
    EXPECT_TRUE(game.player().hasTimeProduct(ProductType::ProductType_Stamina));
    game.expectInSyncWithServer();
}

TEST_P(Shop, APurchaseThatCannotBeSentTakesItsWaitAwayAndOffersTheReload)
{
    game.start("mid");
    openShop();
    failNextSend(game, ReqRepType::BuyShopProduct);
    game.tap("coinsBronze");
    game.tap("confirmButton");
    const auto reload = game.waitFor<RpcErrorPopup>();
    game.waitUntilGone<InProgressPopup>();
    EXPECT_FALSE(liveObjectsByClass().contains("InAppPurchaseController"));
    game.runFor(1000);
    // Taken from the error popup itself, since the purchase's confirmation has a button of the
    // same name.
    game.tap(*reload->getChildByName("confirmButton"));
    game.waitForScene("PRELOADER");
    game.waitForScene("GAME_MENU");
    // The balances of the start: a request that never left costs nothing after the reload.
    EXPECT_EQ(game.profile().coins(), 12000);
    EXPECT_EQ(game.profile().gems(), 600);
    EXPECT_TRUE(requestsOf(game, ReqRepType::BuyShopProduct).empty());
    game.expectInSyncWithServer();
}

/// A flash sale ends between the tap on its offer and the moment its purchase would leave.
/// A language, and how it writes a package's price of 30 gems.
using PriceWording = std::tuple<std::string, std::string>;
struct PriceInLanguages : ShopSteps<Journey>, testing::WithParamInterface<PriceWording> {
    PriceInLanguages() { game.settings.device.language = std::get<0>(GetParam()); }
};

// Chinese and Japanese set no blank between a number and its word.
INSTANTIATE_TEST_SUITE_P(, PriceInLanguages,
                         testing::Values(PriceWording{"en", "It costs 30 gems."},
                                         PriceWording{"ja", "価格は30ジェムです。"},
                                         PriceWording{"zh-CN", "价格为30宝石。"},
                                         PriceWording{"zh-TW", "價格為30寶石。"}),
                         [](const auto& info) {
                             // The test framework takes no hyphen in a test's name, so zh-CN
                             // becomes zhCN.
                             std::string name = std::get<0>(info.param);
                             std::erase(name, '-');
                             return name;
                         });

// Looks for the whole sentence within the popup, so a blank too many or a wrong order of the words
// fails it, and then cancels, as no purchase is needed.
TEST_P(PriceInLanguages, ThePackagesConfirmationWritesItsPriceAsTheLanguageDoes)
{
    game.start("mid");
    openShop();
    game.tap("stamina");
    game.tap("staminaBronze");
    const auto popup = game.waitFor<ConfirmOrCancelPopup>();
    game.runFor(600);
    EXPECT_TRUE(game.shows(std::get<1>(GetParam()), popup.get()));
    game.tap("cancelButton");
    game.waitUntilGone<ConfirmOrCancelPopup>();
}

// The parameter says when the sale ends: true while its purchase waits in the queue, false before
// the player confirms. Both have to come to the same end, so they share the check below.
struct SaleEnding : ShopSteps<Journey>, testing::WithParamInterface<bool> {
    /// The purchase of the fair's sale once it has ended: the notice, and nothing spent, sent or left waiting.
    void expectTheSaleIsOverAndNothingTaken(int gems)
    {
        // Waits up to twenty seconds, since in one of the cases the purchase gets its turn only
        // after the slow change ahead of it.
        const auto notice = game.waitFor<ErrorPopup>(20'000);
        game.runFor(600);
        game.screenshot(GetParam() ? "shop-saleEndedOnTheWay-phone" : "shop-saleEndedBeforeTheTap-phone");
        EXPECT_FALSE(game.find<RpcErrorPopup>()) << "no reload";
        EXPECT_EQ(notice->title(), "The sale is over");
        EXPECT_FALSE(game.find<InProgressPopup>());
        EXPECT_TRUE(requestsOf(game, ReqRepType::BuyShopProduct).empty());
        game.tap("confirmButton");
        game.waitUntilGone<ErrorPopup>();
        // The number of gems is handed in from before the tap, so that a price taken and not given
        // back is noticed.
        EXPECT_EQ(game.profile().gems(), gems);
        EXPECT_FALSE(game.player().playerTokens().hasOwnedCard("bellBreaker"));
        EXPECT_TRUE(game.find<ShopContent>());
        EXPECT_FALSE(liveObjectsByClass().contains("InAppPurchaseController"));
        game.expectInSyncWithServer();
    }
};

INSTANTIATE_TEST_SUITE_P(, SaleEnding, testing::Bool(),
                         [](const auto& info) { return info.param ? "whileItsPurchaseWaits" : "beforeTheTap"; });

TEST_P(SaleEnding, SaysSoAndTakesNothing)
{
    const bool whileItWaits = GetParam();
    game.errors.allow("ended before its purchase left");
    game.start("mid");
    openShop();
    const int gems = game.profile().gems();
    // Either a slow change goes ahead and the fair ends at eight while the purchase waits behind it, or the fair
    // ends while the player reads the offer, and an idle queue would send the purchase at the tap.
    if (whileItWaits)
        holdTheQueue(game);
    game.tap("cardsGoldSaleStrip");
    game.waitFor<ShopBuyCharacterConfirmPopUp>();
    game.runFor(1000);
    // Nine hours from noon make it 21:00, an hour after the fair's end at eight.
    if (!whileItWaits)
        game.skipTime(9 * HOUR);
    game.tap("confirmButton");
    if (whileItWaits) {
        // The popup shows that the purchase is under way; moving the clock earlier would turn this
        // into the other case.
        game.waitFor<InProgressPopup>();
        game.skipTime(9 * HOUR);
    }
    expectTheSaleIsOverAndNothingTaken(gems);
}

// One way for the server to fail a purchase, with the result expected of it. The defaults describe
// a purchase that goes through after all, so a fault that stops it has to name its own balances.
// Some entries are filled by position, so the order of the fields has to stay.
struct PurchaseFault {
    std::string name;
    devserver::Fault fault;
    /// The report that it brings, if any.
    std::string report;
    /// Its error popup's retry reloads the game, which brings the server's state; else the purchase goes through.
    bool reloads = false;
    /// The balances at the end: the bronze coin pack gives 1000 coins for 20 gems.
    int coins = 13000;
    // 600 at the start less the pack's 20.
    int gems = 580;
    /// Taken while the please-wait popup stands, if named.
    std::string waitingScreenshot;
};

// The test framework finds this by the type of its argument and prints the name where it would
// otherwise print raw bytes.
void PrintTo(const PurchaseFault& fault, std::ostream* out)
{
    *out << fault.name;
}

struct PurchaseFaults : ShopSteps<Journey>, testing::WithParamInterface<PurchaseFault> {};

// A lost reply and a late one both end in the purchase, while a refusal ends in a reload with the
// 12000 coins and 600 gems of the start.
INSTANTIATE_TEST_SUITE_P(
    , PurchaseFaults,
    testing::Values(
        PurchaseFault{"Dropped", {.operation = ReqRepType::BuyShopProduct, .drop = true}, "request timeout for"},
        PurchaseFault{.name = "Delayed",
                      .fault = {.operation = ReqRepType::BuyShopProduct, .delay = 8000},
                      .waitingScreenshot = "shop-pleaseWait-phone"},
        PurchaseFault{"Refused",
                      {.operation = ReqRepType::BuyShopProduct, .serverStatus = proto::ServerStatus::SERVER_ERROR},
                      "server error for request",
                      true,
                      12000,
                      600}),
    [](const auto& info) { return info.param.name; });

TEST_P(PurchaseFaults, NeverChargeOrGrantTwice)
{
    const PurchaseFault& fault = GetParam();
    // Before start, and only for a fault that names a report: the delayed reply isn't meant to log
    // an error.
    if (!fault.report.empty())
        game.errors.allow(fault.report);
    game.start("mid");
    openShop();
    game.addFault(fault.fault);
    game.tap("coinsBronze");
    game.tap("confirmButton");

    if (fault.reloads) {
        game.waitFor<RpcErrorPopup>();
        game.runFor(1000);
        game.tap("confirmButton");
        game.waitForScene("PRELOADER");
        game.waitForScene("GAME_MENU");
    } else {
        // The reply is held back for eight seconds, so the popup is still up after the two that
        // are run before the picture.
        if (!fault.waitingScreenshot.empty()) {
            game.waitFor<InProgressPopup>();
            game.runFor(2000);
            game.screenshot(fault.waitingScreenshot);
        }
        // A minute leaves room for the dropped reply to time out and for the request to be sent
        // again.
        game.waitFor<ShopCoinsPurchaseSuccessfulPopUp>(60'000);
        game.tap("okButton");
        game.waitUntilGone<ShopCoinsPurchaseSuccessfulPopUp>();
    }
    // Time for a second reply or a second grant to arrive; twice the pack would show as 14000
    // coins or 560 gems.
    game.runFor(2000);

    EXPECT_EQ(game.profile().coins(), fault.coins);
    EXPECT_EQ(game.profile().gems(), fault.gems);
    game.expectInSyncWithServer();
}

} // namespace

} // namespace tarrowind
