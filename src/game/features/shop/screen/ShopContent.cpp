/*
 * Runs the shop screen: tabs that switch between product lists, a flash sale banner with its
 * countdowns, and the balances. A sale arrives through flashSaleDataReceived, is kept in
 * _runningSale while it runs, and is passed to the open list, which reworks its products and tiles
 * with it. _saleCheck watches for its end and then asks for the next one. Products chosen in a
 * list or on the banner both go through onProductChosen, which sends out the purchase event;
 * buying itself happens elsewhere.
 */
#include "game/features/shop/screen/ShopContent.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/ScreenNavigator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/TabBar.h"
#include "engine/ui/layout/LayoutData.h"
#include "engine/ui/scrolling/List.h"
#include "game/clocks/GameClock.h"
#include "game/features/shop/ShopUtil.h"
#include "game/features/shop/flashsales/FlashSaleViews.h"
#include "game/features/shop/tiles/ShopItemRenderer.h"
#include "game/model/TimeUtil.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/shop/IShopProduct.h"
#include "game/shell/MenuAssetsLoadingScreen.h"
#include "game/shell/menu/MenuSwitch.h"
#include "game/ui/FontHelper.h"
#include "game/ui/MenuParts.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/controls/currency/CurrencyDisplay.h"
#include "game/utils/DeviceHelper.h"

#include <algorithm>

namespace tarrowind {

namespace {

// One row per tab. The id serves as the tab's item id, the name of its screen and the list type
// that picks the products, so all three stay in step.
struct ShopTab {
    const char* id;
    const char* labelId;
    const char* icon;
    /// Empty hides the line.
    const char* explanationId;
};

// The order here is the order of the tabs, since the tab initializer looks rows up by index.
// onInitialize passes the three rows to the tab bar one by one, so a fourth row needs a fourth
// entry there.
constexpr ShopTab SHOP_TABS[] = {
    {ShopContent::COINS, "shopTabCoins", "button-coins", ""},
    {ShopContent::STAMINA, "shopTabStamina", "button-stamina", "staminaShopExplanationText"},
    {ShopContent::QUICK_COMBAT, "shopTabQuickCombat", "button-quickCombat", "quickCombatShopExplanationText"},
};

// The id must be in the table, because the search result is dereferenced without a check for the
// end. Callers pass ids of tab items, which are made from the same table. The comparison is by
// text, not by pointer.
const ShopTab& tabOf(std::string_view id)
{
    return *std::ranges::find(SHOP_TABS, id, &ShopTab::id);
}

// Makes a new skin at each call, since a display object can have only one parent. A selected tab
// gets the same image plus a border set 5 inwards.
std::shared_ptr<DisplayObject> tabSkin(const char* name, bool selected)
{
    auto skin = make<LayoutGroup>(AnchorLayout{});
    skin->setBackgroundSkin(LobbyAssets::manager().getImage(name));
    if (selected)
        setLayoutData(*skin->addChild(LobbyAssets::manager().getScale9Image("selectionBorder", 12, 12, 24, 24)),
                      fillParent(5));
    return skin;
}

} // namespace

ShopItemListScreenNavigatorItem::ShopItemListScreenNavigatorItem(std::string listType)
    : SpriteBase(true, NaN, HEIGHT), _listType(std::move(listType))
{
    setName(_listType + "List");
    // The list fills the screen, which the list area sizes, and scrolls within it: a tab may hold more products
    // than stand side by side, and only those in view have tiles.
    setLayout(AnchorLayout{});
    // Made at once: the shop fills the opening tab before it reaches the stage.
    _list = addChild(make<List<std::shared_ptr<const IShopProduct>>>());
    _list->setLayout(HorizontalLayout{
        .gap = 10, .padding = 6, .horizontalAlign = HorizontalAlign::Left, .verticalAlign = VerticalAlign::Middle});
    _list->setItemRendererType<ShopItemRenderer>();
    // Every renderer, new or reused, learns of the sale before it draws its product.
    _list->rendererAdded.add(*this, [this](ItemRenderer<std::shared_ptr<const IShopProduct>>& renderer) {
        // The cast relies on the renderer type set above; both must change together.
        static_cast<ShopItemRenderer&>(renderer).setFlashSaleData(_sale);
    });
    // The product comes from the list's selection, or from the tapped tile when nothing is
    // selected.
    _list->itemTriggered.add(*this, [this](ItemRenderer<std::shared_ptr<const IShopProduct>>& renderer) {
        const auto* selected = _list->selectedItem();
        dispatchEvent(ShopProductEvent(ON_ITEM_CLICKED, selected ? *selected : renderer.data()));
    });
}

void ShopItemListScreenNavigatorItem::setUpLayout()
{
    setLayoutData(*_list, AnchorLayoutData{.top = 0, .right = 0, .bottom = 0, .left = 0});
}

// A list type other than coins or stamina falls through to quick combat, so a new tab needs its
// own case here.
ShopItemListScreenNavigatorItem::Products ShopItemListScreenNavigatorItem::listedProducts() const
{
    const auto& content = GameContent::instance();
    Products products = _listType == ShopContent::COINS     ? content.getAllCoinPurchases()
                        : _listType == ShopContent::STAMINA ? content.getAllStaminaPurchases()
                                                            : content.getAllQuickCombatPurchases();
    // Hidden products are dropped before the sale is applied, so applySale works on the visible
    // ones alone.
    std::erase_if(products, [](const auto& product) { return product->hideInShop(); });
    return _sale ? ShopUtil::applySale(products, *_sale) : products;
}

void ShopItemListScreenNavigatorItem::refresh(std::optional<proto::FlashSaleTO> sale)
{
    // The sale is stored before the items are set, because both listedProducts and the
    // rendererAdded handler read it. Set later, the tiles would be drawn with the previous sale.
    _sale = std::move(sale);
    _list->setItems({});
    _list->setItems(listedProducts());
}

ShopContent::ShopContent() : MenuContent(true)
{
    setLayout(AnchorLayout{});
    setAlpha(0);
    _saleCheck.tick.add(*this, &ShopContent::onSaleCheck);
}

void ShopContent::onInitialize()
{
    _background = make<CustomImageLoader>(DynamicAssets::getDynamicImagePath("shop-bg"));
    // Scales the picture so that its height matches the game's: at a game height half of
    // BACKGROUND_HEIGHT the factor is 0.5.
    _background->setScale(DeviceHelper::gameHeight() / BACKGROUND_HEIGHT);
    _background->setTouchable(false);
    _title = LobbyAssets::manager().getImage("shop_Title");
    _title->setTouchable(false);
    if (DeviceHelper::isTablet())
        _title->setScale(0.85);

    buildTabs();
    _balances = make<LayoutGroup>(HorizontalLayout{.gap = 4, .verticalAlign = VerticalAlign::Middle});
    // A tablet's screen is narrower, so the balances and the title make room for each other.
    _balances->setScale(DeviceHelper::isTablet() ? 0.8 : 0.9);
    _coins = _balances->addChild(make<CurrencyDisplay>(CurrencyDisplay::COINS));
    _gems = _balances->addChild(make<CurrencyDisplay>(CurrencyDisplay::GEMS));
    _closeButton = MenuParts::createCloseButton();
    _closeButton->onTriggered.add(*this, &ShopContent::onCloseButtonClicked);

    _lists = make<ScreenNavigator>();
    // The factory holds its own copy of the id and builds the list when the navigator calls for
    // it.
    for (const auto& tab : SHOP_TABS)
        _lists->addScreen(tab.id, [id = std::string(tab.id)] { return make<ShopItemListScreenNavigatorItem>(id); });

    _explanation =
        make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_ITALIC_DESC(), 18, 0xF3E6C4, TextAlign::Center));
    _explanation->setName("explanation");
    _explanation->setBackgroundSkin(LobbyAssets::manager().getScale3Image("rarity_background", 20, 12));
    _explanation->setPadding({.top = 3, .right = 30, .bottom = 3, .left = 30});

    // The tabs are filled only now because onTabChanged, connected in buildTabs, uses _lists and
    // _explanation, which must exist before a selection can change.
    _tabBar->setItems({{SHOP_TABS[0].id, Localization::getText(SHOP_TABS[0].labelId)},
                       {SHOP_TABS[1].id, Localization::getText(SHOP_TABS[1].labelId)},
                       {SHOP_TABS[2].id, Localization::getText(SHOP_TABS[2].labelId)}});

    _flashSaleBanner = make<FlashSaleBanner>();
    _flashSaleBanner->addEventListener(FlashSaleBanner::FLASH_SALE_ITEM_CLICKED, *this, &ShopContent::onProductChosen);
    _loading = make<MenuAssetsLoadingScreen>();
    // The loading view takes the banner's height and place, standing in for it until an answer
    // arrives.
    _loading->setHeight(FlashSaleBanner::HEIGHT);
    _loading->setTouchable(false);
    _endCountdown = make<FlashSaleEndCountdown>();
    _nextCountdown = make<NextFlashSaleCountdown>();
}

void ShopContent::buildTabs()
{
    _tabBar = make<TabBar>();
    _tabBar->setDirection(Direction::Vertical);
    _tabBar->setGap(-8);
    _tabBar->setDistributeTabSizes(false);
    // Runs for each tab with its index, which must match a row of SHOP_TABS.
    _tabBar->setTabInitializer([](ToggleButton& tab, int index) {
        const ShopTab& shopTab = SHOP_TABS[index];
        tab.setDefaultSkin(tabSkin("button-shop", false));
        tab.setDownSkin(tabSkin("button-shop-pressed", false));
        tab.setDefaultSelectedSkin(tabSkin("button-shop", true));
        tab.setDefaultIcon(LobbyAssets::manager().getImage(shopTab.icon));
        tab.setIconPosition(IconPosition::Top);
        tab.setGap(-4);
        tab.setLabelFactory(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 18,
                                                            TextRenderUtils::WHITE, TextAlign::Center));
    });
    _tabBar->changed.add(*this, &ShopContent::onTabChanged);
}

// Shows the list of the selected tab, connects its clicks and fills it. With no selection there is
// nothing to show and the current screen stays.
void ShopContent::onTabChanged()
{
    const auto* item = _tabBar->selectedItem();
    if (!item)
        return;
    // The cast holds because each screen added to _lists is made as this type.
    const auto list = std::static_pointer_cast<ShopItemListScreenNavigatorItem>(_lists->showScreen(item->id));
    list->addEventListener(ShopItemListScreenNavigatorItem::ON_ITEM_CLICKED, *this, &ShopContent::onProductChosen);
    const std::string explanation = tabOf(item->id).explanationId;
    _explanation->setText(explanation.empty() ? "" : Localization::getText(explanation));
    // Passes on the sale that is already running, so a list opened after the sale arrived shows it
    // too. Without one, the list gets its ordinary products.
    list->refresh(_runningSale);
    _explanation->setVisible(!_explanation->text().empty());
}

// The sound plays for any click, but an event without a product goes no further.
void ShopContent::onProductChosen(const ShopProductEvent& event)
{
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
    _selectedProduct = event.product;
    if (_selectedProduct)
        dispatchEvent(InAppPurchaseEvent(InAppPurchaseEvent::PURCHASE, _selectedProduct));
}

void ShopContent::setUpLayout()
{
    setLayoutData(*_background, centerInParent());
    setLayoutData(*_title, AnchorLayoutData{.top = 6, .horizontalCenter = 0});
    setLayoutData(*_balances, AnchorLayoutData{.top = 16, .left = MARGIN});
    setLayoutData(*_explanation, AnchorLayoutData{.top = 80, .horizontalCenter = 0});
    setLayoutData(*_tabBar, AnchorLayoutData{.top = LISTS_TOP, .left = MARGIN});
    // The lists fill what the others leave: they start to the right of the tabs and end 6 above
    // the banner.
    setLayoutData(*_lists, AnchorLayoutData{.top = LISTS_TOP,
                                            .right = MARGIN,
                                            .bottom = FlashSaleBanner::HEIGHT + 6,
                                            .left = MARGIN + TABS_WIDTH + 10});
    setLayoutData(*_flashSaleBanner, AnchorLayoutData{.right = 0, .bottom = 0, .left = 0});
    setLayoutData(*_loading, AnchorLayoutData{.right = 0, .bottom = 0, .left = 0});
    // Centres the countdown on the banner's upper edge. With a banner of 200 and a countdown of
    // 40, its lower edge lies at 180 and its upper edge at 220.
    setLayoutData(*_endCountdown,
                  AnchorLayoutData{.right = 24, .bottom = FlashSaleBanner::HEIGHT - FlashSaleEndCountdown::HEIGHT / 2});
    // The offset from the middle of the screen lands in the middle of the banner's area. At a game
    // height of 720 and a banner of 200 it is 360 - 100 = 260, which is 100 above the bottom.
    setLayoutData(*_nextCountdown,
                  AnchorLayoutData{.horizontalCenter = 0,
                                   .verticalCenter = DeviceHelper::gameHeight() / 2 - FlashSaleBanner::HEIGHT / 2});
}

void ShopContent::onAddedToStage()
{
    MenuContent::onAddedToStage();
    // Later children are drawn over earlier ones, so the background comes first and the close
    // button last.
    for (const auto& element : std::initializer_list<std::shared_ptr<DisplayObject>>{
             _background, _tabBar, _balances, _lists, _title, _explanation, _flashSaleBanner, _loading, _endCountdown,
             _nextCountdown, _closeButton})
        addChild(element);
    // Nothing is known of a sale yet, so its views stay hidden. The loading view is left showing
    // until flashSaleDataReceived hides it.
    _nextCountdown->setVisible(false);
    _flashSaleBanner->setVisible(false);
    _endCountdown->setVisible(false);
    dispatchEvent(Event(REQUEST_FLASH_SALE_DATA));
}

std::shared_ptr<ShopItemListScreenNavigatorItem> ShopContent::activeList() const
{
    return _lists->activeScreenAs<ShopItemListScreenNavigatorItem>();
}

// Sorts the answer into three cases: no sale hides all sale views, a sale whose dates hold the
// server time is started, and any other sale is shown as the next one with a countdown. Server
// time is used, so the device's clock does not decide.
void ShopContent::flashSaleDataReceived(std::optional<proto::FlashSaleTO> sale)
{
    _loading->setVisible(false);
    if (!sale) {
        forgetSale();
        _nextCountdown->setVisible(false);
        _flashSaleBanner->setVisible(false);
        _endCountdown->setVisible(false);
        return;
    }
    if (TimeUtil::isInDateRangeTimeStamp(GameClock::instance().serverTime(), static_cast<double>(sale->startDateTime),
                                         static_cast<double>(sale->endDateTime))) {
        setCurrentFlashSale(*sale);
        return;
    }
    // Connected before the time is set, so a countdown that completes at once is still heard. It
    // fires a single time and asks for fresh data instead of starting the sale from what is held
    // here.
    _nextCountdown->countDownComplete.addOnce(*this, [this] {
        _nextCountdown->setVisible(false);
        askForSale();
    });
    _nextCountdown->setCountDownTime(*sale);
    _nextCountdown->setVisible(true);
    _flashSaleBanner->setVisible(false);
    _endCountdown->setVisible(false);
}

// Keeps the sale before refreshing the list, since tabs opened later read it from _runningSale. No
// list may be open yet; the sale then reaches the first one through onTabChanged.
void ShopContent::setCurrentFlashSale(const proto::FlashSaleTO& sale)
{
    _runningSale = sale;
    _flashSaleBanner->setFlashSaleData(sale);
    if (const auto list = activeList())
        list->refresh(_runningSale);
    _endCountdown->setTargetTime(static_cast<double>(sale.endDateTime));
    _saleCheck.start();
    _nextCountdown->setVisible(false);
    _flashSaleBanner->setVisible(true);
    _endCountdown->setVisible(true);
}

// Refreshing without a sale brings the open list back to its ordinary products. Hiding the sale
// views is left to the callers.
void ShopContent::forgetSale()
{
    _runningSale.reset();
    _flashSaleBanner->setFlashSaleData(std::nullopt);
    if (const auto list = activeList())
        list->refresh(std::nullopt);
}

// While the sale runs, each tick just redraws the countdown. Once the server time leaves its
// range, the sale is dropped and the next one requested.
void ShopContent::onSaleCheck()
{
    if (_runningSale && TimeUtil::isInDateRangeTimeStamp(GameClock::instance().serverTime(),
                                                         static_cast<double>(_runningSale->startDateTime),
                                                         static_cast<double>(_runningSale->endDateTime))) {
        _endCountdown->update();
        return;
    }
    // The timer stops first, so no further tick can send a second request while the answer is
    // awaited. setCurrentFlashSale starts it again.
    _saleCheck.reset();
    forgetSale();
    _flashSaleBanner->setVisible(false);
    _endCountdown->setVisible(false);
    askForSale();
}

void ShopContent::askForSale()
{
    _loading->setVisible(true);
    dispatchEvent(Event(REQUEST_FLASH_SALE_DATA));
}

void ShopContent::onPurchaseSuccessful()
{
    _gems->update();
}

void ShopContent::refresh()
{
    _coins->update();
    _gems->update();
}

void ShopContent::onCloseButtonClicked()
{
    requestMenuSwitch(*this, MenuId::MAP);
}

// The timer is stopped before the views go, so no tick reaches them afterwards. Views that never
// got a parent are not part of the display tree, so they are disposed of by hand here. The null
// check covers a shop that goes before onInitialize has made them.
void ShopContent::onDispose()
{
    _saleCheck.reset();
    for (const auto& element : std::initializer_list<std::shared_ptr<DisplayObject>>{
             _flashSaleBanner, _loading, _endCountdown, _nextCountdown, _background, _title, _explanation})
        if (element && !element->parent())
            element->dispose();
    MenuContent::onDispose();
}

} // namespace tarrowind
