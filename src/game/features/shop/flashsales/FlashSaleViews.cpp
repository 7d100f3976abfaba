/*
 * Shows flash sales in the shop: a strip of the sale's products, a countdown to the next sale and
 * a label with the time that is left. The strip's list turns product ids into tiles, and the
 * banner turns a tapped tile into a FLASH_SALE_ITEM_CLICKED event that carries the product. The
 * banner and both countdowns may get their data before they are built, so they keep it and show it
 * once their controls exist. Both countdowns measure against the server time of GameClock, not the
 * device's clock.
 */
#include "game/features/shop/flashsales/FlashSaleViews.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/layout/LayoutData.h"
#include "engine/ui/scrolling/List.h"
#include "game/clocks/GameClock.h"
#include "game/core/Debug.h"
#include "game/features/shop/ShopUtil.h"
#include "game/features/shop/flashsales/SaleDecorations.h"
#include "game/features/shop/tiles/ShopTiles.h"
#include "game/model/TimeUtil.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/shop/IShopProduct.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/utils/StringUtils.h"
#include "proto/Cards.h"

#include <algorithm>

namespace tarrowind {

namespace {

constexpr char NO_TIME[] = "--:--:--";
constexpr double IMAGE_AREA_WIDTH = 118;

// At zero or below, dashes take the place of the time, so a negative time is never formatted.
std::string remainingText(double remaining)
{
    return remaining > 0 ? TimeUtil::convertTimestampToUIString(remaining) : NO_TIME;
}

std::shared_ptr<Scale3Image> titleBackground()
{
    return LobbyAssets::manager().getScale3Image("flashSaleTitleBG", 14, 20);
}

} // namespace

FlashSaleItemRenderer::FlashSaleItemRenderer()
{
    setLayout(AnchorLayout{});
    setSize(SIZE.width, SIZE.height);
}

// Makes the parts that serve for every product. They join the display in commitData, and the price
// box is made there too, because it depends on the product's currency.
void FlashSaleItemRenderer::initialize()
{
    setBackgroundSkin(LobbyAssets::manager().getScale9Image("ganeBibleBg", 20, 20, 20, 20));

    _imageArea = make<LayoutGroup>(AnchorLayout{});
    _imageArea->setSize(IMAGE_AREA_WIDTH, SIZE.height);
    _imageArea->setClipContent(true);
    _imageArea->setTouchable(false);

    const auto bold = [](double size) {
        return TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), size, TextRenderUtils::WHITE,
                                               TextAlign::Right);
    };
    _amountLabel = make<Label>(bold(22));
    _amountLabel->setName("saleAmount");
    _nameLabel = make<Label>(bold(16));
    _nameLabel->setName("saleName");

    _strikeThrough = make<FlashSaleOriginalPriceStrikeThrough>();
    _discountTag = make<DiscountTag>();
    _discountTag->setScale(0.7);
}

// Can run again with another id, so whatever depends on the product is set anew here: name, texts,
// picture, discount and, if the currency differs, the price box.
void FlashSaleItemRenderer::commitData()
{
    // The parts come off first, so that an id without a product leaves nothing of the earlier one
    // on view. The fields still hold them, and they are added again below.
    removeChildren();
    _product = GameContent::instance().getInGameCurrencyProduct(data());
    if (!_product) {
        Debug::logError("There is no sale product " + data());
        return;
    }
    setName(_product->id() + "Strip");
    showImage();

    const auto type = _product->productType();
    // For these two kinds the amount is a length in milliseconds, so 5,400,000 reads as 1.5 hours.
    // For the others it is a count, shown after an X.
    const bool isPackage =
        type == proto::ProductType::ProductType_Stamina || type == proto::ProductType::ProductType_QuickCombat;
    _amountLabel->setText(isPackage ? ShopUtil::durationText(_product->itemAmount(), false)
                                    : StringUtils::format("X{0}", _product->itemAmount()));

    // A box chooses its icon once, so a product in another currency needs another box.
    const int currency = static_cast<int>(_product->priceCurrencyType());
    if (!_priceBox || currency != _priceCurrency) {
        // The old box has already left the display with the other children, so it only needs
        // disposing.
        if (_priceBox)
            _priceBox->dispose();
        _priceBox = make<ValueAmountComponent>();
        _priceBox->setName("salePrice");
        _priceBox->setCurrency(currency);
        _priceBox->setBackground(LobbyAssets::manager().getScale3Image("tile1TextBox", 18, 17));
        _priceBox->setTextRendererFactory(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 20,
                                                                          TextRenderUtils::WHITE, TextAlign::Center));
        _priceBox->setSize(112, 34);
        _priceCurrency = currency;
    }
    _priceBox->setText(StringUtils::format("{0}", _product->price()));

    const auto standard = ShopUtil::standardProductOf(*_product);
    // Without a standard product the text is empty, and the stroke is then left out as well.
    _strikeThrough->setPriceText(standard ? StringUtils::format("{0}", standard->price()) : "");
    _nameLabel->setText(_product->name());
    // This is 0 when no listed product matches, so the NaN of the bare percentage doesn't reach
    // the tag.
    _discountTag->setDiscountAmount(ShopUtil::wholeDiscount(*_product));

    addChild(_imageArea);
    addChild(_amountLabel);
    addChild(_priceBox);
    addChild(_strikeThrough);
    addChild(_nameLabel);
    addChild(_discountTag);

    setLayoutData(*_imageArea, AnchorLayoutData{.top = 0, .bottom = 0, .left = 0});
    setLayoutData(*_amountLabel, AnchorLayoutData{.top = 8, .right = 14});
    setLayoutData(*_nameLabel, AnchorLayoutData{.top = 36, .right = 14, .left = IMAGE_AREA_WIDTH});
    setLayoutData(*_priceBox, AnchorLayoutData{.right = 8, .bottom = -17});
    setLayoutData(*_strikeThrough, AnchorLayoutData{.right = 14, .bottom = 20});
    // The tag is placed from the price box, not from the tile's edge. As the box may have been
    // replaced above, the layout data is given anew each time.
    setLayoutData(*_discountTag, AnchorLayoutData{.right = -6, .bottom = -18, .rightAnchorDisplayObject = _priceBox});
}

// Shows the first card's picture for a card product and the product's icon for any other. A card
// product whose list is empty, or whose first card is unknown, is left without a picture.
void FlashSaleItemRenderer::showImage()
{
    // The field is cleared together with the removal, because the card branch may return without
    // setting a new picture, and the next call would then remove the old one twice.
    if (_image) {
        _imageArea->removeChild(*_image, true);
        _image = nullptr;
    }
    if (_product->productType() == proto::ProductType::ProductType_Cards) {
        const auto& ids = _product->cardIds();
        if (ids.empty() || !GameContent::instance().hasCard(ids.front()))
            return;
        const auto path = DynamicAssets::getCardImagePath(GameContent::instance().getCard(ids.front()).graphicId);
        auto picture = make<CustomImageLoader>(path);
        // Sizes are known only once the picture has loaded. Its height includes its scale, so
        // dividing by the scale gives its own height: one of 230 gets 115 / 230 + 0.05 = 0.55 and
        // stands 126.5 high, a little more than the area, which clips the rest. A height of 0 is
        // passed over, as it can't be divided by.
        picture->complete.add(*picture, [&picture = *picture] {
            if (picture.height() > 0)
                picture.setScale(SIZE.height / (picture.height() / picture.scaleY()) + 0.05);
        });
        _image = picture;
    } else {
        _image = LobbyAssets::manager().getImage(_product->iconName());
        _image->setScale(0.8);
    }
    _imageArea->addChild(_image);
    setLayoutData(*_image, centerInParent());
}

void FlashSaleItemRenderer::onTap()
{
    setSelected(true);
    onTriggered.dispatch();
}

FlashSaleBanner::FlashSaleBanner() : SpriteBase(true, NaN, HEIGHT)
{
    setLayout(AnchorLayout{});
}

void FlashSaleBanner::onInitialize()
{
    // The quad's first size is of no account, since the layout stretches it over the whole banner.
    // The line after it keeps only its height of 1.
    const auto shade = addChild(make<Quad>(10, 10, 0x000000));
    shade->setAlpha(0.7);
    setLayoutData(*shade, fillParent());
    const auto line = addChild(make<Quad>(10, 1, 0xC9A15A));
    setLayoutData(*line, AnchorLayoutData{.top = 0, .right = 0, .left = 0});

    _list = addChild(make<List<std::string>>());
    _list->setName("flashSaleList");
    // The tiles start just under the title, so that their price boxes and tags, which hang below them, keep clear
    // of the window's edge.
    _list->setLayout(HorizontalLayout{.gap = 18,
                                      .padding = 6,
                                      .paddingTop = 8,
                                      .horizontalAlign = HorizontalAlign::Center,
                                      .verticalAlign = VerticalAlign::Top});
    _list->setItemRendererType<FlashSaleItemRenderer>();
    _list->setHeight(150);
    // The casts here and in the handler below hold because the list was told to make its renderers
    // of this very type. Change the type there and both must change with it.
    _list->rendererAdded.add(*this, [this](ItemRenderer<std::string>& renderer) {
        if (_sale)
            static_cast<FlashSaleItemRenderer&>(renderer).setFlashSaleData(*_sale);
    });
    _list->itemTriggered.add(*this, [this](ItemRenderer<std::string>& renderer) {
        // A tile whose id names no product has nothing to sell, so a tap on it does nothing.
        if (const auto& product = static_cast<FlashSaleItemRenderer&>(renderer).product())
            dispatchEvent(ShopProductEvent(FLASH_SALE_ITEM_CLICKED, product));
    });
    setLayoutData(*_list, AnchorLayoutData{.right = 0, .bottom = 0, .left = 0});

    const auto title = addChild(
        make<Label>(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 18, 0xFFE9B0, TextAlign::Center),
                    Localization::getText("FlashSaleBannerTitle")));
    title->setBackgroundSkin(titleBackground());
    title->setPadding({.top = 2, .right = 28, .bottom = 2, .left = 28});
    title->setTouchable(false);
    // The negative top lifts the title 13 units above the banner's upper edge, so that it
    // straddles the line.
    setLayoutData(*title, AnchorLayoutData{.top = -13, .horizontalCenter = 0});
    // A sale that was set before the list existed has waited in the field until now.
    fill();
}

void FlashSaleBanner::setFlashSaleData(std::optional<proto::FlashSaleTO> sale)
{
    // Stored before the list is filled, because the handler for added renderers reads it.
    _sale = std::move(sale);
    if (_list)
        fill();
}

// Needs the list, so callers make sure that it exists. Without a sale the list is emptied.
void FlashSaleBanner::fill()
{
    _list->setItems(_sale ? std::vector<std::string>(_sale->inGameSaleItems.begin(), _sale->inGameSaleItems.end())
                          : std::vector<std::string>{});
}

NextFlashSaleCountdown::NextFlashSaleCountdown() : SpriteBase(false, 0, 0)
{
    setLayout(VerticalLayout{.gap = 2, .padding = 8, .horizontalAlign = HorizontalAlign::Center});
    // Bound once for the view's life; later calls only start and reset the timer.
    _timer.tick.add(*this, &NextFlashSaleCountdown::onTick);
}

void NextFlashSaleCountdown::onInitialize()
{
    setBackgroundSkin(titleBackground());
    addChild(
        make<Label>(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 20, 0xFFE9B0, TextAlign::Center),
                    Localization::getText("NextFlashSaleCountdownTitle")));
    _timeLabel = addChild(make<Label>(
        TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 24, TextRenderUtils::WHITE, TextAlign::Center),
        NO_TIME));
    _timeLabel->setName("nextSaleTime");
    // The end starts at 0, so a value above it means that a sale has been set already.
    if (_end > 0)
        showRemaining();
}

// May be called again for another sale: the running count stops before the dates change. The time
// is written at once, so that the label doesn't wait a second for the first tick.
void NextFlashSaleCountdown::setCountDownTime(const proto::FlashSaleTO& sale)
{
    _timer.reset();
    _start = static_cast<double>(sale.startDateTime);
    _end = static_cast<double>(sale.endDateTime);
    showRemaining();
    _timer.start();
}

void NextFlashSaleCountdown::onTick()
{
    // The count is over when the server time lies within the sale, which takes the end into
    // account as well as the start. The text alone doesn't decide it.
    if (TimeUtil::isInDateRangeTimeStamp(GameClock::instance().serverTime(), _start, _end)) {
        // Reset comes before the signal, so that a listener can set the next sale and its newly
        // started timer keeps running.
        _timer.reset();
        countDownComplete.dispatch();
        return;
    }
    showRemaining();
}

void NextFlashSaleCountdown::showRemaining()
{
    // Until the view is built there is no label; the dates are kept, and onInitialize calls this
    // again.
    if (_timeLabel)
        _timeLabel->setText(remainingText(_start - GameClock::instance().serverTime()));
}

void NextFlashSaleCountdown::onDispose()
{
    // Stopped before the base class disposes of the view, so that no tick reaches it afterwards.
    _timer.reset();
    SpriteBase::onDispose();
}

FlashSaleEndCountdown::FlashSaleEndCountdown()
    : Label(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 16, TextRenderUtils::WHITE,
                                            TextAlign::Center))
{
    setName("saleEnds");
    setHeight(HEIGHT);
}

void FlashSaleEndCountdown::initialize()
{
    Label::initialize();
    // The text is a pattern with a place for the time. It also serves as a mark: while it is
    // empty, update knows that the label isn't built and leaves it alone.
    _text = Localization::getText("FlashSaleEndCountdownText");
    setBackgroundSkin(titleBackground());
    setPadding({.right = 20, .left = 20});
    setVerticalAlign(VerticalAlign::Middle);
    setText(StringUtils::format(_text, NO_TIME));
    // A target set earlier found no pattern to fill, so its time is written now, over the dashes.
    if (_targetTime > 0)
        update();
}

void FlashSaleEndCountdown::setTargetTime(double time)
{
    _targetTime = time;
    update();
}

void FlashSaleEndCountdown::update()
{
    if (_text.empty())
        return;
    setText(StringUtils::format(_text, remainingText(_targetTime - GameClock::instance().serverTime())));
}

} // namespace tarrowind
