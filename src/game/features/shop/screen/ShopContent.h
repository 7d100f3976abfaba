/*
 * Declares the shop screen, the row of products behind one tab, and the variant of the shop that
 * sits in a popup. Sale data takes a round trip: the content dispatches REQUEST_FLASH_SALE_DATA,
 * and the answer comes back later through flashSaleDataReceived, so the screen must cope with
 * being shown before any sale is known. An empty optional stands for no sale throughout.
 */
#pragma once

#include "game/features/shop/ShopEvents.h"
#include "game/shell/menu/MenuContent.h"
#include "platform/Timers.h"
#include "proto/Shop.h"

#include <optional>

namespace tarrowind {

// Forward declarations are enough here because the members below hold these types through
// shared_ptr. A source file that makes or calls one of them needs its full header.
class CurrencyDisplay;
class CustomImageLoader;
class FlashSaleBanner;
class FlashSaleEndCountdown;
class Image;
class IShopProduct;
class Label;
class MenuAssetsLoadingScreen;
class NextFlashSaleCountdown;
class ScreenNavigator;
class ShopItemRenderer;
class TabBar;
template <class Item>
class List;

/// One tab's row of products, which scrolls sideways.
class ShopItemListScreenNavigatorItem final : public SpriteBase {
public:
    static constexpr EventType<ShopProductEvent> ON_ITEM_CLICKED{"ItemListScreenNavigatorItem.ON_ITEM_CLICKED"};
    static constexpr double HEIGHT = 350;

    explicit ShopItemListScreenNavigatorItem(std::string listType);

    const std::string& listType() const { return _listType; }
    /// Lists the products of its kind again, with the sale's in their places.
    void refresh(std::optional<proto::FlashSaleTO> sale);

protected:
    void setUpLayout() override;

private:
    using Products = std::vector<std::shared_ptr<const IShopProduct>>;

    Products listedProducts() const;

    std::string _listType;
    std::optional<proto::FlashSaleTO> _sale;
    std::shared_ptr<List<std::shared_ptr<const IShopProduct>>> _list;
};

/// The shop: a tab for each kind of product, the row of the chosen kind, the balances and the flash sale.
class ShopContent : public MenuContent {
public:
    static constexpr char COINS[] = "coins";
    static constexpr char STAMINA[] = "stamina";
    static constexpr char QUICK_COMBAT[] = "quickCombat";
    static constexpr EventType<Event> REQUEST_FLASH_SALE_DATA{"ShopContent.REQUEST_FLASH_SALE_DATA"};

    ShopContent();

    // Called whenever the context announces sale data, so it can arrive without this screen having
    // asked for it, and more than once.
    void flashSaleDataReceived(std::optional<proto::FlashSaleTO> sale);
    /// Reads the gems again.
    void onPurchaseSuccessful();
    /// Reads both balances again.
    void refresh();

protected:
    void onInitialize() override;
    void setUpLayout() override;
    void onAddedToStage() override;
    void onDispose() override;
    // Virtual because the way out depends on where the shop stands. BattleShopContent replaces
    // this handling whole, without calling it.
    virtual void onCloseButtonClicked();

private:
    static constexpr double MARGIN = 14;
    static constexpr double LISTS_TOP = 122;
    static constexpr double TABS_WIDTH = 170;
    static constexpr double BACKGROUND_HEIGHT = 640;

    void buildTabs();
    void onTabChanged();
    void onProductChosen(const ShopProductEvent& event);
    void setCurrentFlashSale(const proto::FlashSaleTO& sale);
    void forgetSale();
    void onSaleCheck();
    void askForSale();
    std::shared_ptr<ShopItemListScreenNavigatorItem> activeList() const;

    std::shared_ptr<const IShopProduct> _selectedProduct;
    std::optional<proto::FlashSaleTO> _runningSale;

    std::shared_ptr<CustomImageLoader> _background;
    std::shared_ptr<TabBar> _tabBar;
    std::shared_ptr<LayoutGroup> _balances;
    std::shared_ptr<CurrencyDisplay> _coins;
    std::shared_ptr<CurrencyDisplay> _gems;
    std::shared_ptr<ScreenNavigator> _lists;
    std::shared_ptr<Image> _title;
    std::shared_ptr<Label> _explanation;
    std::shared_ptr<FlashSaleBanner> _flashSaleBanner;
    std::shared_ptr<MenuAssetsLoadingScreen> _loading;
    std::shared_ptr<FlashSaleEndCountdown> _endCountdown;
    std::shared_ptr<NextFlashSaleCountdown> _nextCountdown;
    std::shared_ptr<Button> _closeButton;
    // Held by value and declared last, so it is destroyed first, before the controls and the sale
    // above it.
    Timer _saleCheck{1000};
};

/// The shop inside a popup: its close button only says so.
class BattleShopContent final : public ShopContent {
public:
    // Carries no argument. Whoever opens the popup must listen to this and take it away, as the
    // override below does nothing but dispatch.
    Signal<> onClose;

protected:
    void onCloseButtonClicked() override { onClose.dispatch(); }
};

} // namespace tarrowind
