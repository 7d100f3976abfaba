/*
 * Checks the shop's figures for packages and sales: duration texts, discounts and the replacement
 * of listed products during a sale. Products shown in the shop set the standard price, while
 * hidden ones serve as sale offers; the two are paired by product type and tier. Tests install
 * their products into the shared game content first and then look them up by id, because the
 * functions under test search that content.
 */
#include "game/features/shop/ShopUtil.h"
#include "game/model/SmallWorld.h"
#include "game/model/content/GameContent.h"
#include "game/model/shop/IShopProduct.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tarrowind {

namespace {

using proto::ProductType;

proto::ShopProductTO product(std::string id, ProductType type, std::string tier, int price, bool hidden = false)
{
    return {.id = std::move(id),
            .productType = type,
            .nameKey = "name",
            .tier = std::move(tier),
            .iconName = "icon",
            .amount = 1,
            .price = price,
            .currencyType = proto::ProductCurrencyType::ProductCurrencyType_Gems,
            .hideInShop = hidden};
}

struct ShopUtilTest : testing::Test {
    // Replaces the whole content, so products of an earlier install are gone and pointers should
    // be fetched anew with get().
    void install(proto::List<proto::ShopProductTO> products)
    {
        auto content = smallworld::content();
        content.shopProductTO = std::move(products);
        GameContent::instance().updateContent(std::move(content));
    }

    std::shared_ptr<const IShopProduct> get(std::string_view id)
    {
        return GameContent::instance().getInGameCurrencyProduct(id);
    }

    std::vector<std::string> ids(const ShopUtil::Products& products)
    {
        std::vector<std::string> result;
        for (const auto& each : products)
            result.push_back(each->id());
        return result;
    }

    // Has to exist before content is installed; its error log also receives the warnings that the
    // tests look for.
    GameFixture game;
};

TEST_F(ShopUtilTest, APackageLastsInTheLargestUnitThatItFills)
{
    // The unit is the largest one that is filled at least once: 90,000,000 ms is 25 hours and so
    // 25/24 days. Anything under an hour is in minutes, even half a minute or zero. The plural
    // starts above 1.
    const struct {
        double milliseconds;
        double value;
        const char* unit;
    } cases[] = {{86'400'000, 1, "day"},
                 {129'600'000, 1.5, "days"},
                 {5'400'000, 1.5, "hours"},
                 {4'800'000, 4.8 / 3.6, "hours"},
                 {90'000'000, 25.0 / 24, "days"},
                 {1'800'000, 30, "mins"},
                 {30'000, 0.5, "min"},
                 {0, 0, "min"}};
    for (const auto& [milliseconds, value, unit] : cases) {
        const auto duration = ShopUtil::durationOf(milliseconds);
        EXPECT_DOUBLE_EQ(duration.value, value) << milliseconds;
        EXPECT_EQ(duration.unit, unit) << milliseconds;
    }
    // The text shows at most two decimals, without trailing zeros.
    EXPECT_EQ(ShopUtil::durationText(4'800'000, false), "1.33 HOURS");
    EXPECT_EQ(ShopUtil::durationText(90'000'000, false), "1.04 DAYS");
    EXPECT_EQ(ShopUtil::durationText(129'600'000, false), "1.5 DAYS");
}

TEST_F(ShopUtilTest, ADiscountComparesBarePricesAndIsCutTowardZero)
{
    // From 300 to 199 is 33.67 percent, shown as 33. From 100 to 43 shows 56 because 0.57 times
    // 100 lies just under 57 in double; 29 and 58 percent fall short in the same way. A dearer
    // offer gives a negative figure, and a standard price of 0 gives 0.
    const struct {
        int standard;
        int sale;
        int shown;
    } cases[] = {{200, 150, 25}, {300, 199, 33},  {100, 43, 56}, {100, 71, 28},
                 {50, 21, 57},   {100, 110, -10}, {0, 5, 0}};
    for (const auto& [standard, sale, shown] : cases) {
        install({product("listed", ProductType::ProductType_Coins, "gold", standard),
                 product("onSale", ProductType::ProductType_Coins, "gold", sale, true)});
        EXPECT_EQ(ShopUtil::wholeDiscount(*get("onSale")), shown) << standard << " " << sale;
    }

    install({product("listed", ProductType::ProductType_Coins, "gold", 100),
             product("onSale", ProductType::ProductType_Coins, "gold", 75, true),
             product("lonely", ProductType::ProductType_Stamina, "gold", 75, true)});
    EXPECT_DOUBLE_EQ(ShopUtil::getDiscountPercentage(get("onSale").get()), 25);
    // No listed product shares the type and tier of "lonely", so there is no price to compare with
    // and the result is NaN, which needs isnan() as it equals nothing. A null product is told
    // apart by -1 and an error line.
    EXPECT_TRUE(std::isnan(ShopUtil::getDiscountPercentage(get("lonely").get())));
    game.errors.expect("getDiscountPercentage: purchase IShopProduct is null");
    EXPECT_EQ(ShopUtil::getDiscountPercentage(nullptr), -1);
}

TEST_F(ShopUtilTest, OfTwoListedProductsOfAKindAndTierTheFirstSetsThePriceWithAWarning)
{
    install({product("first", ProductType::ProductType_Coins, "gold", 200),
             product("second", ProductType::ProductType_Coins, "gold", 400),
             product("onSale", ProductType::ProductType_Coins, "gold", 150, true)});
    // 150 against the first price of 200 is 25 percent; against 400 it would be 62. Both this
    // lookup and the discount below search the listed products, hence at least two warnings.
    EXPECT_EQ(ShopUtil::standardProductOf(*get("onSale"))->id(), "first");
    EXPECT_EQ(ShopUtil::wholeDiscount(*get("onSale")), 25);
    EXPECT_GE(game.errors.linesWith("More than one products contain the same Id first"), 2);
}

TEST_F(ShopUtilTest, ASaleReplacesEachListedProductByTheLastOfItsKindAndTier)
{
    install({product("bronze", ProductType::ProductType_Stamina, "bronze", 10),
             product("gold", ProductType::ProductType_Stamina, "gold", 100),
             product("goldToo", ProductType::ProductType_Stamina, "gold", 120),
             product("goldSale", ProductType::ProductType_Stamina, "gold", 50, true),
             product("goldSaleLater", ProductType::ProductType_Stamina, "gold", 60, true),
             product("coinsGoldSale", ProductType::ProductType_Coins, "gold", 5, true)});
    // The list is given explicitly, with two gold products, to show that one offer can replace
    // several entries.
    const ShopUtil::Products listed{get("bronze"), get("gold"), get("goldToo")};
    // "missing" names no product and is skipped, and the coins offer matches no listed type. Of
    // the two gold stamina offers, the later in this list wins.
    const proto::FlashSaleTO sale{.inGameSaleItems = {"goldSale", "missing", "coinsGoldSale", "goldSaleLater"}};

    EXPECT_THAT(ids(ShopUtil::applySale(listed, sale)),
                testing::ElementsAre("bronze", "goldSaleLater", "goldSaleLater"));
    // The sale yields a new list; the one passed in keeps its products, so it can be used again
    // when the sale ends.
    EXPECT_THAT(ids(listed), testing::ElementsAre("bronze", "gold", "goldToo"));
}

} // namespace

} // namespace tarrowind
