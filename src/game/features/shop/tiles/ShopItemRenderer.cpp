/*
 * Turns a product into a tile in a shop list, with its ribbon and sale decoration. commitData
 * strips what the last product left, builds the new tile and takes its size from it; preLayout
 * then places the discount tag and postLayout the ribbon, as both depend on the tile's measures.
 * Tile and ribbon are made anew for each product, while the banner and the tag live as long as the
 * renderer and are merely attached and detached.
 */
#include "game/features/shop/tiles/ShopItemRenderer.h"

#include "base/Unicode.h"
#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/core/Debug.h"
#include "game/features/shop/ShopUtil.h"
#include "game/features/shop/flashsales/SaleDecorations.h"
#include "game/features/shop/tiles/ShopTiles.h"
#include "game/model/content/Localization.h"
#include "game/model/shop/IShopProduct.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

TextRendererFactory ShopItemRendererBase::VALUE_TEXT_RENDERER()
{
    return TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 18, TextRenderUtils::WHITE,
                                           TextAlign::Center);
}

ShopItemRendererBase::ShopItemRendererBase()
{
    setLayout(AnchorLayout{});
    // Made once, and shown only while the product is on sale.
    _saleBanner = LobbyAssets::manager().getImage("sale_Banner");
    _saleBanner->setTouchable(false);
    _discountTag = make<DiscountTag>();
}

// Just stores the sale. It shows at the next commitData, so give it before the data is committed.
void ShopItemRendererBase::setFlashSaleData(std::optional<proto::FlashSaleTO> sale)
{
    _flashSaleData = std::move(sale);
}

void ShopItemRendererBase::onTap()
{
    // Selected first, so that listeners to onTriggered already find the renderer selected.
    setSelected(true);
    onTriggered.dispatch();
}

void ShopItemRendererBase::setValueTypeContainer()
{
    // Needs a product with a type key; commitData checks hasTypeKey() before it calls this.
    const std::string& key = *_product->typeKey();
    _ribbon = addChild(make<LayoutGroup>(AnchorLayout{}));
    _ribbon->setName("ribbon");
    _ribbon->setHeight(RIBBON_HEIGHT);
    _ribbon->setTouchable(false);
    // A key that is neither of the two still gets its text, on a ribbon without a skin.
    if (key == MOST_POPULAR_KEY)
        _ribbon->setBackgroundSkin(LobbyAssets::manager().getScale3Image("banner-mostPopular", 9, 26));
    else if (key == BEST_VALUE_KEY)
        _ribbon->setBackgroundSkin(LobbyAssets::manager().getScale3Image("banner-bestValue", 9, 26));
    const auto label = _ribbon->addChild(make<Label>(VALUE_TEXT_RENDERER(), Localization::getText(key)));
    setLayoutData(*label, AnchorLayoutData{.right = 0, .left = 0, .verticalCenter = 0});
}

void ShopItemRendererBase::postLayout()
{
    if (!_ribbon || !_tile)
        return;
    _ribbon->setWidth(width());
    // The best value's ribbon hangs below the tile; any other lies just above the price, under the picture.
    const bool below = *_product->typeKey() == BEST_VALUE_KEY;
    // With the price box at 200, the ribbon lies at 200 - 3 - 30 = 167 and ends at 197, a gap
    // above the price.
    _ribbon->setPosition(0, below ? _tile->height() : _tile->priceTop() - RIBBON_GAP - RIBBON_HEIGHT);
}

void ShopItemRendererBase::onDispose()
{
    _product = nullptr;
    // Both are off the display list while the product is not on sale, so they are disposed of here
    // by hand.
    if (_saleBanner)
        _saleBanner->dispose();
    if (_discountTag)
        _discountTag->dispose();
    ItemRenderer::onDispose();
}

void ShopItemRenderer::commitData()
{
    // The banner lies inside the last tile, which goes now.
    if (auto* holder = _saleBanner->parent())
        holder->removeChild(*_saleBanner);
    if (_discountTag->parent())
        removeChild(*_discountTag);
    if (_tile) {
        removeChild(*_tile, true);
        _tile = nullptr;
    }
    if (_ribbon) {
        removeChild(*_ribbon, true);
        _ribbon = nullptr;
    }
    _product = data();
    // An empty renderer keeps neither tile nor ribbon, and the layout steps pass over it.
    if (!_product)
        return;
    setName(_product->id());

    _tile = createTile();
    if (_tile) {
        _tile->setCurrency(static_cast<int>(_product->priceCurrencyType()));
        _tile->setPriceText(StringUtils::format("{0}", _product->price()));
        // The room is the ribbon and a gap on either side, 30 + 2 * 3 = 36. The best value's
        // ribbon takes nothing from the tile, so it reserves none.
        if (_product->hasTypeKey() && _product->typeKey() != BEST_VALUE_KEY)
            _tile->setRibbonRoom(RIBBON_HEIGHT + 2 * RIBBON_GAP);
        if (isOnSale())
            _tile->setSaleBanner(_saleBanner);
        addChild(_tile);
        // The tile gets its size from its background while it initialises, so it must be added and
        // validated before its width and height are read below.
        _tile->validate();
        // The best value's ribbon hangs below the tile.
        const bool ribbonBelow = _product->typeKey() == BEST_VALUE_KEY;
        setSize(_tile->width(), _tile->height() + (ribbonBelow ? RIBBON_HEIGHT : 0));
    }
    if (_product->hasTypeKey())
        setValueTypeContainer();
    addSaleDecoration();
}

// Gives null for a product type with no case here; the renderer then shows no tile and keeps its
// former size.
std::shared_ptr<ShopItemBase> ShopItemRenderer::createTile()
{
    const auto& product = _product;
    switch (product->productType()) {
    case proto::ProductType::ProductType_QuickCombat:
    case proto::ProductType::ProductType_Stamina: {
        auto tile = make<TierShopItem>(product);
        tile->setAmountText(ShopUtil::durationText(product->itemAmount(), true));
        return tile;
    }
    case proto::ProductType::ProductType_Coins: {
        std::shared_ptr<ShopItemBase> tile;
        const auto& key = product->typeKey();
        if (key == MOST_POPULAR_KEY) {
            tile = make<MostPopularShopItem>();
        } else if (key == BEST_VALUE_KEY) {
            tile = make<BestValueShopItem>();
        } else {
            // A coin pack without a key is an ordinary one and logs nothing. An unknown key is
            // logged, and the pack still appears on the normal tile.
            if (key)
                Debug::logError(StringUtils::format("Type key {0} is not handled or invalid/unexpected!", *key));
            tile = make<NormalShopItem>();
        }
        tile->setProductNameText(toUpperCase(product->name()));
        tile->setProductIconAssetName(product->iconName());
        tile->setAmountText(StringUtils::format("X{0}", product->itemAmount()));
        return tile;
    }
    case proto::ProductType::ProductType_Cards: {
        auto tile = make<CharacterCardShopItem>(product);
        tile->setAmountText(StringUtils::format("X{0}", product->itemAmount()));
        return tile;
    }
    }
    return nullptr;
}

void ShopItemRenderer::addSaleDecoration()
{
    if (!isOnSale())
        return;
    _discountTag->setDiscountAmount(ShopUtil::wholeDiscount(*_product));
    addChild(_discountTag);
}

void ShopItemRenderer::preLayout()
{
    if (!_tile)
        return;
    // The tag crosses the tile's middle, where the tile lays the sale's banner, which lies above the renderer's when a
    // ribbon hangs below the tile; it stays within the tile, so that it overlaps no neighbour.
    const double middle = (_tile->height() - height()) / 2;
    // With a tile 300 high and a ribbon below, the renderer is 330 high: (300 - 330) / 2 = -15
    // lifts the tag from the renderer's middle at 165 to the tile's at 150. Without that ribbon
    // the offset is 0.
    setLayoutData(*_discountTag, AnchorLayoutData{.right = 0, .verticalCenter = middle});
}

bool ShopItemRenderer::isOnSale() const
{
    // Reads the product unchecked, so it may be called only once commitData has found one.
    return _product->hideInShop() && _flashSaleData.has_value();
}

} // namespace tarrowind
