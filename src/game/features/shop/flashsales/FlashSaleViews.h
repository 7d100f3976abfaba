#pragma once

#include "base/Event.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/scrolling/ItemRenderer.h"
#include "game/features/shop/ShopEvents.h"
#include "game/ui/SpriteBase.h"
#include "platform/Timers.h"
#include "proto/Shop.h"

#include <optional>

namespace tarrowind {

class DiscountTag;
class FlashSaleOriginalPriceStrikeThrough;
class IShopProduct;
class ValueAmountComponent;
template <class Item>
class List;

/// One sale product in the strip, with its standard price struck through.
class FlashSaleItemRenderer final : public ItemRenderer<std::string> {
public:
    static constexpr Size SIZE{258, 115};

    FlashSaleItemRenderer();

    void setFlashSaleData(const proto::FlashSaleTO& sale) { _flashSale = sale; }
    /// Null when the id names no product.
    const std::shared_ptr<const IShopProduct>& product() const { return _product; }

protected:
    void initialize() override;
    void commitData() override;
    void onTap() override;

private:
    void showImage();

    std::shared_ptr<const IShopProduct> _product;
    std::optional<proto::FlashSaleTO> _flashSale;
    std::shared_ptr<LayoutGroup> _imageArea;
    std::shared_ptr<DisplayObject> _image;
    std::shared_ptr<Label> _amountLabel;
    std::shared_ptr<Label> _nameLabel;
    std::shared_ptr<ValueAmountComponent> _priceBox;
    std::shared_ptr<FlashSaleOriginalPriceStrikeThrough> _strikeThrough;
    std::shared_ptr<DiscountTag> _discountTag;
    int _priceCurrency = -1;
};

/// The strip of a running sale's products along the foot of the shop.
class FlashSaleBanner final : public SpriteBase {
public:
    static constexpr EventType<ShopProductEvent> FLASH_SALE_ITEM_CLICKED{"FlashSaleBanner.FLASH_SALE_ITEM_CLICKED"};
    static constexpr double HEIGHT = 155;

    FlashSaleBanner();

    void setFlashSaleData(std::optional<proto::FlashSaleTO> sale);

protected:
    void onInitialize() override;

private:
    void fill();

    std::optional<proto::FlashSaleTO> _sale;
    std::shared_ptr<List<std::string>> _list;
};

/// Counts down to the start of the next sale.
class NextFlashSaleCountdown final : public SpriteBase {
public:
    NextFlashSaleCountdown();

    Signal<> countDownComplete;

    void setCountDownTime(const proto::FlashSaleTO& sale);

protected:
    void onInitialize() override;
    void onDispose() override;

private:
    void onTick();
    void showRemaining();

    std::shared_ptr<Label> _timeLabel;
    double _start = 0;
    double _end = 0;
    Timer _timer{1000};
};

/// The time until the running sale ends. The shop's own timer updates it.
class FlashSaleEndCountdown final : public Label {
public:
    static constexpr double HEIGHT = 22;

    FlashSaleEndCountdown();

    void setTargetTime(double time);
    void update();

protected:
    void initialize() override;

private:
    std::string _text;
    double _targetTime = 0;
};

} // namespace tarrowind
