#include "engine/ui/controls/Label.h"
#include "game/features/shop/screen/ShopContent.h"
#include "support/driver/Journey.h"

namespace tarrowind {

namespace {

struct ShopOnEachScreen : JourneyOnEachScreen {
    void openShop()
    {
        game.tap("button_shop");
        game.waitFor<ShopContent>();
        game.runFor(1500);
    }
};

INSTANTIATE_TEST_SUITE_P(, ShopOnEachScreen, testing::Values("phone", "tablet"),
                         [](const auto& info) { return info.param; });

TEST_P(ShopOnEachScreen, Look)
{
    game.start("mid");
    openShop();
    screenshot("shop-coins");
    game.tap("stamina");
    game.runFor(500);
    screenshot("shop-stamina");
    game.tap("quickCombat");
    game.runFor(500);
    screenshot("shop-quickCombat");
}

} // namespace

} // namespace tarrowind
