#pragma once

#include "engine/ui/controls/TextRenderer.h"
#include "engine/ui/scrolling/ItemRenderer.h"
#include "proto/Shop.h"

#include <optional>

namespace tarrowind {

class DiscountTag;
class IShopProduct;
class Image;
class Label;
class ShopItemBase;

/// What every tile of a shop list has: the product, its label ribbon, the sale decoration and the tap.
class ShopItemRendererBase : public ItemRenderer<std::shared_ptr<const IShopProduct>> {
public:
    static constexpr char MOST_POPULAR_KEY[] = "mostPopular";
    static constexpr char BEST_VALUE_KEY[] = "bestValue";
    static TextRendererFactory VALUE_TEXT_RENDERER();

    ShopItemRendererBase();

    void setFlashSaleData(std::optional<proto::FlashSaleTO> sale);

    /// Null while the renderer shows nothing.
    const std::shared_ptr<const IShopProduct>& product() const { return _product; }
    const std::shared_ptr<ShopItemBase>& tile() const { return _tile; }

protected:
    void onTap() override;
    void postLayout() override;
    void onDispose() override;

    /// Builds the ribbon of a product with a label.
    void setValueTypeContainer();

    std::shared_ptr<const IShopProduct> _product;
    std::shared_ptr<ShopItemBase> _tile;
    std::shared_ptr<LayoutGroup> _ribbon;
    std::shared_ptr<Image> _saleBanner;
    std::shared_ptr<DiscountTag> _discountTag;
    std::optional<proto::FlashSaleTO> _flashSaleData;

    static constexpr double RIBBON_HEIGHT = 30;
    static constexpr double RIBBON_GAP = 3;
};

/// The tile of a shop list, of the kind that the product calls for.
class ShopItemRenderer final : public ShopItemRendererBase {
protected:
    void commitData() override;
    void preLayout() override;

private:
    std::shared_ptr<ShopItemBase> createTile();
    /// Its sale product stands in for a listed one while the sale runs.
    bool isOnSale() const;
    void addSaleDecoration();
};

} // namespace tarrowind
