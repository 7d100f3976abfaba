/*
 * Declares the discount tag and the struck-out standard price of a sale tile, each fed through one
 * setter.
 */
#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

class Image;
class Label;
class Polyline;

/// How much a sale product saves, on a tag.
class DiscountTag final : public SpriteBase {
public:
    DiscountTag();

    void setDiscountAmount(double amount);

protected:
    void onInitialize() override;

private:
    void showAmount();

    // Shown as it is given, so a caller that wants a whole number cuts it first.
    double _discountAmount = 0;
    std::shared_ptr<Label> _label;
};

/// "ONLY", beside the standard price struck through.
class FlashSaleOriginalPriceStrikeThrough final : public SpriteBase {
public:
    static constexpr std::uint32_t CREAM = 0xF3E6C4;
    static constexpr double STROKE_THICKNESS = 6.5;
    static constexpr double ONLY_SIZE = 18;
    static constexpr double PRICE_SIZE = 26;

    FlashSaleOriginalPriceStrikeThrough();

    void setPriceText(std::string text);

protected:
    void onInitialize() override;
    void draw() override;

private:
    // Kept beside the label for a price that comes before the label does, and for draw, which
    // leaves out the stroke when it is empty.
    std::string _priceText;
    std::shared_ptr<Label> _onlyLabel;
    std::shared_ptr<Label> _priceLabel;
    std::shared_ptr<Polyline> _stroke;
};

} // namespace tarrowind
