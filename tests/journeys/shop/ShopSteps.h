#pragma once

#include "game/features/shop/flashsales/FlashSaleViews.h"
#include "game/features/shop/purchase/PurchasePopups.h"
#include "game/features/shop/screen/ShopContent.h"
#include "game/features/shop/tiles/ShopItemRenderer.h"
#include "game/features/shop/timed/ActiveTimedProductPackagesContainer.h"
#include "game/model/shop/IShopProduct.h"
#include "game/shell/MenuAssetsLoadingScreen.h"
#include "support/driver/Journey.h"

#include <algorithm>

namespace tarrowind {

/// The game starts on a Wednesday at noon, in the midweek fair, which ends at 20:00; the next sale starts on
/// Thursday at midnight and runs until noon.
template <class Base>
struct ShopSteps : Base {
    using Base::game;

    void openShop()
    {
        game.tap("button_shop");
        game.template waitFor<ShopContent>();
        waitForTheStrip();
    }

    void waitForTheStrip()
    {
        game.waitUntil(
            "the sale's answer", [this] { return !game.template find<MenuAssetsLoadingScreen>(); }, 5000);
        game.runFor(500);
    }

    std::vector<std::string> listed()
    {
        std::vector<std::string> ids;
        auto renderers = game.template findAll<ShopItemRenderer>();
        std::ranges::sort(renderers, {}, [](const auto& renderer) { return renderer->x(); });
        for (const auto& renderer : renderers)
            ids.push_back(renderer->product()->id());
        return ids;
    }

    std::vector<std::string> strip()
    {
        std::vector<std::string> ids;
        for (const auto& tile : game.template findAll<FlashSaleItemRenderer>())
            ids.push_back(tile->product()->id());
        return ids;
    }

    /// Taps the tile, says yes, and waits until the please-wait popup has gone.
    void buy(const std::string& tile, const std::string& yes = "confirmButton")
    {
        game.tap(tile);
        game.tap(yes);
        game.template waitFor<InProgressPopup>();
        game.template waitUntilGone<InProgressPopup>();
    }

    /// Buys a timed package and closes what it says of itself once bought.
    void buyPackage(const std::string& tile)
    {
        buy(tile);
        game.template waitFor<ActiveTimeProductDetailsPopUp>();
        game.runFor(500);
        game.tap("closeButton");
        game.template waitUntilGone<ActiveTimeProductDetailsPopUp>();
    }

    /// From the map: buys a stamina package in the shop and goes back to the map.
    void buyStaminaPackage(const std::string& tile)
    {
        openShop();
        game.tap("stamina");
        buyPackage(tile);
        game.tap("close");
        game.template waitUntilGone<ShopContent>();
    }
};

} // namespace tarrowind
