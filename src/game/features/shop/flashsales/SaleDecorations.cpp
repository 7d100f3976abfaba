/*
 * Draws two small parts of a sale tile: a tag with the discount, and the word ONLY before a price
 * with a line through it. Both keep the value they are given and write it to a label once
 * onInitialize has made one, so their setters work before and after that. The stroke depends on
 * where the price label lies, so its points are set anew at each draw.
 */
#include "game/features/shop/flashsales/SaleDecorations.h"

#include "engine/display/Image.h"
#include "engine/display/Polyline.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

DiscountTag::DiscountTag() : SpriteBase(false, 0, 0)
{
    setLayout(AnchorLayout{});
}

void DiscountTag::setDiscountAmount(double amount)
{
    _discountAmount = amount;
    if (_label)
        showAmount();
}

void DiscountTag::onInitialize()
{
    const auto background = LobbyAssets::manager().getImage("tagDiscout");
    // The tag takes the size of its picture, so that the centred label falls on the picture's
    // middle, 2 units higher.
    setWidthAndHeight(background->width(), background->height());
    setBackgroundSkin(background);
    _label = addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 19,
                                                                  TextRenderUtils::WHITE, TextAlign::Justify)));
    _label->setName("discount");
    setLayoutData(*_label, centerInParent(0, -2));
    showAmount();
}

void DiscountTag::showAmount()
{
    _label->setText(StringUtils::format(Localization::getText("discountTagDiscountText"), _discountAmount));
}

FlashSaleOriginalPriceStrikeThrough::FlashSaleOriginalPriceStrikeThrough() : SpriteBase(false, 0, 0)
{
    setLayout(AnchorLayout{});
}

void FlashSaleOriginalPriceStrikeThrough::setPriceText(std::string text)
{
    _priceText = std::move(text);
    if (_priceLabel)
        _priceLabel->setText(_priceText);
}

void FlashSaleOriginalPriceStrikeThrough::onInitialize()
{
    _onlyLabel =
        addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_DESC(), ONLY_SIZE, CREAM), "ONLY"));
    setLayoutData(*_onlyLabel, AnchorLayoutData{.bottom = 0, .left = 0});
    // Larger than the word before it, so that its digits still read under the stroke.
    _priceLabel = addChild(
        make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_DESC(), PRICE_SIZE, CREAM), _priceText));
    _priceLabel->setName("standardPrice");
    setLayoutData(*_priceLabel, AnchorLayoutData{.top = 0, .left = 6, .leftAnchorDisplayObject = _onlyLabel});
    _stroke = addChild(make<Polyline>(STROKE_THICKNESS, CREAM));
    _stroke->setTouchable(false);
}

void FlashSaleOriginalPriceStrikeThrough::draw()
{
    // The base class goes first, so that the stroke is reckoned from the price's position and
    // width after its work.
    SpriteBase::draw();
    // It rises across the price alone, from its lower left to its upper right.
    if (!_stroke || _priceText.empty()) {
        // An earlier price may have left its stroke; without points there is none.
        if (_stroke)
            _stroke->setPoints({});
        return;
    }
    // The stroke juts out 3 units on either side: a price at 50 that is 40 wide is crossed from 47
    // to 93.
    const double left = _priceLabel->x() - 3;
    const double right = _priceLabel->x() + _priceLabel->width() + 3;
    _stroke->setPoints({{left, height() - 2}, {right, 2}});
}

} // namespace tarrowind
