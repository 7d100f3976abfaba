#pragma once

#include "engine/ui/controls/TextRenderer.h"
#include "game/ui/SpriteBase.h"
#include "proto/Currency.h"

namespace tarrowind {

class CustomImageLoader;
class IShopProduct;
class Image;
class Label;
class Scale3Image;

/// A text in a box, with the icon of a currency at its right end if it has one.
class ValueAmountComponent : public SpriteBase {
public:
    ValueAmountComponent();

    void setText(std::string text);
    /// Before initialisation it chooses the label's look; after, it restyles the label.
    void setTextRendererFactory(TextRendererFactory factory);
    /// Read once, at initialisation.
    void setCurrency(int currency) { _currency = currency; }
    void setBackground(std::shared_ptr<DisplayObject> background);

protected:
    void onInitialize() override;

private:
    static constexpr double ICON_SCALE = 0.2;

    std::string _text;
    TextRendererFactory _factory;
    int _currency = 0;
    std::shared_ptr<Label> _label;
    std::shared_ptr<DisplayObject> _background;
};

/// One product's tile in a shop list. The values may be given before it is shown.
class ShopItemBase : public SpriteBase {
public:
    static TextRendererFactory ITEM_TEXT_RENDERER_WHITE();
    static TextRendererFactory ITEM_TEXT_RENDERER_BLACK();

    ShopItemBase();

    void setAmountText(std::string text);
    void setPriceText(std::string text);
    void setProductNameText(std::string text);
    void setProductIconAssetName(std::string name);
    /// Read once, when the tile is shown.
    void setCurrency(int currency) { _currency = currency; }
    /// Keeps this much of the tile above the price free of the picture, for a ribbon laid across it there.
    void setRibbonRoom(double height);
    /// Lays the sale's banner across the tile's middle within its frame, beneath the picture, so that it hides none
    /// of it. Given before the tile is shown; the tile holds it until it is taken away.
    void setSaleBanner(std::shared_ptr<DisplayObject> banner) { _saleBanner = std::move(banner); }
    /// Where the price's box begins, from the tile's top.
    double priceTop() const;

protected:
    /// Makes the image the background, and gives the tile its size.
    void setBackground(const std::string& name);
    /// The boxes' image and the name's look.
    void styleAs(const std::string& textBox, TextRendererFactory nameStyle);
    void onInitialize() override;
    void onAddedToStage() override;
    void addIfMade(const std::shared_ptr<DisplayObject>& piece);
    /// With a ribbon's room kept above the price box at `priceBottom` from the tile's foot, shrinks the picture (at
    /// `scale` it is `height` high) to fit between `top` and that room, and centres it there; gives its new scale.
    /// The `overhang`, a share of the picture's height, may run past the room at each end, beneath what lies there.
    double fitPicture(DisplayObject& picture, double height, double scale, double top, double priceBottom,
                      double overhang = 0);

    std::shared_ptr<ValueAmountComponent> _amountBox;
    std::shared_ptr<ValueAmountComponent> _priceBox;
    std::shared_ptr<Label> _nameLabel;
    std::shared_ptr<Image> _icon;
    std::shared_ptr<DisplayObject> _saleBanner;

    std::string _amountText;
    std::string _priceText;
    std::string _productNameText;
    std::string _productIconAssetName;
    int _currency = 0;
    double _ribbonRoom = 0;

    static constexpr double BOX_WIDTH = 160;
    static constexpr double BOX_HEIGHT = 36;
    static constexpr double PICTURE_GAP = 4;
    /// Keeps the sale's banner inside the tile's frame.
    static constexpr double SALE_BANNER_INSET = 7;
};

/// A coin pack with no label, or one that is not known.
class NormalShopItem : public ShopItemBase {
public:
    NormalShopItem() : NormalShopItem("tile1", "tile1TextBox") {}

protected:
    NormalShopItem(std::string background, std::string textBox)
        : _backgroundName(std::move(background)), _textBoxName(std::move(textBox))
    {
    }

    void onInitialize() override;
    void setUpLayout() override;

private:
    std::string _backgroundName;
    std::string _textBoxName;
};

/// A coin pack that most players choose.
class MostPopularShopItem final : public ShopItemBase {
protected:
    void onInitialize() override;
    void onAddedToStage() override;
    void setUpLayout() override;

private:
    static constexpr double AMOUNT_TOP = 16;
    static constexpr double NAME_TOP = 56;
    static constexpr double PRICE_BOTTOM = 16;
    /// Below the name and its divider.
    static constexpr double NAMED_PICTURE_TOP = 94;
    /// Of a coin pack's picture, the faint glow above and below the coins (a sixth of its height at its foot, more at
    /// its top), which may lie beneath the divider and the ribbon: only the coins need the room.
    static constexpr double GLOW_SHARE = 0.16;

    std::shared_ptr<Image> _divider;
};

/// The coin pack that gives the most for the price.
class BestValueShopItem final : public NormalShopItem {
public:
    BestValueShopItem() : NormalShopItem("tile4", "tile4TextBox") {}
};

/// A timed package, in the look of its tier.
class TierShopItem final : public ShopItemBase {
public:
    explicit TierShopItem(std::shared_ptr<const IShopProduct> product);

protected:
    void onInitialize() override;
    void onAddedToStage() override;
    void setUpLayout() override;

private:
    static constexpr double GOLD_ICON_SCALE = 0.8;

    bool isGold() const;

    std::shared_ptr<const IShopProduct> _product;
    std::shared_ptr<Image> _tierImage;
};

/// A pack of cards, with up to three of their portraits in a fan.
class CharacterCardShopItem final : public ShopItemBase {
public:
    explicit CharacterCardShopItem(std::shared_ptr<const IShopProduct> product);

protected:
    void onInitialize() override;
    void onAddedToStage() override;
    void setUpLayout() override;

private:
    static constexpr double PORTRAIT_SCALE = 0.5;
    static constexpr double FAN_ANGLE = 10;

    /// The graphics of the pack's cards that the content knows, in order.
    std::vector<std::string> _graphicIds;
    std::vector<std::shared_ptr<CustomImageLoader>> _portraits;
};

} // namespace tarrowind
