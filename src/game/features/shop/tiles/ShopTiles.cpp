/*
 * Builds the tiles of the shop lists, one class for each look, on a shared base with an amount, a
 * price, a name and a picture. Values given early are stored; onInitialize makes the pieces from
 * them, onAddedToStage stacks the pieces, and setUpLayout places them. Subclasses run the base's
 * onInitialize first, because they restyle the boxes that it makes. The order in which pieces are
 * added decides what covers what, and the ribbon's room decides how far a picture must shrink.
 */
#include "game/features/shop/tiles/ShopTiles.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/content/GameContent.h"
#include "game/model/shop/IShopProduct.h"
#include "game/model/shop/ShopProduct.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/theme/UITheme.h"
#include "proto/Cards.h"

#include <algorithm>
#include <numbers>

namespace tarrowind {

namespace {

constexpr double TEXT_BOX_FIRST_REGION = 18;
constexpr double TEXT_BOX_SECOND_REGION = 17;

TextRendererFactory amountStyle(double size = 22)
{
    return TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), size, TextRenderUtils::WHITE,
                                           TextAlign::Center);
}

TextRendererFactory priceStyle()
{
    return TextRenderUtils::createRenderer(FontHelper::ROBOTO_DESC(), 20, TextRenderUtils::WHITE, TextAlign::Center);
}

std::shared_ptr<Scale3Image> textBox(const std::string& name)
{
    return LobbyAssets::manager().getScale3Image(name, TEXT_BOX_FIRST_REGION, TEXT_BOX_SECOND_REGION);
}

} // namespace

ValueAmountComponent::ValueAmountComponent() : SpriteBase(false, 0, 0)
{
    setLayout(AnchorLayout{});
}

// Works before and after initialisation: the stored text is what the label starts with, and a
// label already made is updated at once.
void ValueAmountComponent::setText(std::string text)
{
    _text = std::move(text);
    if (_label)
        _label->setText(_text);
}

void ValueAmountComponent::setTextRendererFactory(TextRendererFactory factory)
{
    _factory = std::move(factory);
    if (_label)
        _label->setTextRendererFactory(_factory);
}

void ValueAmountComponent::setBackground(std::shared_ptr<DisplayObject> background)
{
    if (_background)
        removeChild(*_background, true);
    _background = std::move(background);
    if (_background) {
        // Index 0 keeps the background beneath the label and the icon, whenever it is set. Passing
        // null just takes the old one away.
        addChildAt(_background, 0);
        setLayoutData(*_background, fillParent());
    }
}

void ValueAmountComponent::onInitialize()
{
    _label = addChild(make<Label>(_factory ? _factory : UITheme::bmFrontenacFifteenWhiteCenterTextRenderer, _text));
    _label->setVerticalAlign(VerticalAlign::Middle);

    const char* iconName = _currency == static_cast<int>(proto::Currency::CurrencyCoins)  ? "coin"
                           : _currency == static_cast<int>(proto::Currency::CurrencyGems) ? "gems"
                                                                                          : nullptr;
    // Any other currency value means no icon, and the text gets the whole box but for 8 at each
    // side.
    if (!iconName) {
        setLayoutData(*_label, AnchorLayoutData{.top = 0, .right = 8, .bottom = 0, .left = 8});
        return;
    }
    const auto icon = addChild(LobbyAssets::manager().getImage(iconName));
    icon->setScale(ICON_SCALE);
    setLayoutData(*icon, AnchorLayoutData{.right = 10, .verticalCenter = 0});
    // The label's right edge hangs on the icon, 4 away from it, so the text is centred in what the
    // icon leaves and does not run beneath it.
    setLayoutData(*_label,
                  AnchorLayoutData{.top = 0, .right = 4, .bottom = 0, .left = 8, .rightAnchorDisplayObject = icon});
}

TextRendererFactory ShopItemBase::ITEM_TEXT_RENDERER_WHITE()
{
    return TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 17, TextRenderUtils::WHITE,
                                           TextAlign::Center);
}

TextRendererFactory ShopItemBase::ITEM_TEXT_RENDERER_BLACK()
{
    return TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 17, 0x2A2118, TextAlign::Center);
}

ShopItemBase::ShopItemBase() : SpriteBase(true, 0, 0)
{
    setLayout(AnchorLayout{});
}

void ShopItemBase::setAmountText(std::string text)
{
    _amountText = std::move(text);
    if (_amountBox)
        _amountBox->setText(_amountText);
}

void ShopItemBase::setPriceText(std::string text)
{
    _priceText = std::move(text);
    if (_priceBox)
        _priceBox->setText(_priceText);
}

void ShopItemBase::setProductNameText(std::string text)
{
    _productNameText = std::move(text);
    if (_nameLabel)
        _nameLabel->setText(_productNameText);
}

void ShopItemBase::setProductIconAssetName(std::string name)
{
    _productIconAssetName = std::move(name);
    if (!isInitialized())
        return;
    if (_icon)
        removeChild(*_icon, true);
    // The new picture goes just above the lowest child. On a tile without children index 1 would
    // be out of range, so min gives 0.
    _icon = addChildAt(LobbyAssets::manager().getImage(_productIconAssetName), std::min(1, numChildren()));
}

void ShopItemBase::setRibbonRoom(double height)
{
    _ribbonRoom = height;
    // setUpLayout reads the room, so a change must bring about a new layout.
    invalidate();
}

double ShopItemBase::priceTop() const
{
    // Before initialisation there is no price box, and the tile's foot stands in for its top.
    return _priceBox ? _priceBox->y() : height();
}

double ShopItemBase::fitPicture(DisplayObject& picture, double height, double scale, double top, double priceBottom,
                                double overhang)
{
    // On a tile 300 high with the price 16 from the foot and a room of 36, the picture must end at
    // 300 - 16 - 36 - 36 = 212.
    const double bottom = this->height() - priceBottom - BOX_HEIGHT - _ribbonRoom;
    // From a top of 94 that leaves 118. A picture 200 high at scale 1 with an overhang of 0.16
    // needs room for 200 * 0.68 = 136, so it is scaled by 118 / 136, about 0.87. The min keeps a
    // small picture from being enlarged.
    const double fitted = std::min(scale, scale * (bottom - top) / (height * (1 - 2 * overhang)));
    picture.setScale(fitted);
    // The offset is from the tile's middle: (94 + 212 - 300) / 2 = 3 puts the centre at 153,
    // halfway between 94 and 212.
    setLayoutData(picture, centerInParent(0, (top + bottom - this->height()) / 2));
    return fitted;
}

void ShopItemBase::setBackground(const std::string& name)
{
    const auto background = LobbyAssets::manager().getImage(name);
    // The tile's size is the image's own size. fitPicture and the renderer both measure by it, so
    // a tile without this call would give them no height.
    setWidthAndHeight(background->width(), background->height());
    setBackgroundSkin(background);
}

void ShopItemBase::styleAs(const std::string& textBox_, TextRendererFactory nameStyle)
{
    // The boxes and the label come from ShopItemBase::onInitialize, which must have run before
    // this.
    _amountBox->setBackground(textBox(textBox_));
    _priceBox->setBackground(textBox(textBox_));
    _nameLabel->setTextRendererFactory(std::move(nameStyle));
}

void ShopItemBase::onInitialize()
{
    _amountBox = make<ValueAmountComponent>();
    _amountBox->setName("amount");
    _amountBox->setTextRendererFactory(amountStyle());
    _amountBox->setText(_amountText);
    _amountBox->setSize(BOX_WIDTH, BOX_HEIGHT);

    _priceBox = make<ValueAmountComponent>();
    _priceBox->setName("price");
    _priceBox->setTextRendererFactory(priceStyle());
    _priceBox->setCurrency(_currency);
    _priceBox->setText(_priceText);
    _priceBox->setSize(BOX_WIDTH - 10, BOX_HEIGHT);

    _nameLabel = make<Label>(ITEM_TEXT_RENDERER_WHITE(), _productNameText);
    _nameLabel->setWordWrap(true);
    // Without an asset name there is no picture, as on the card tile, so later steps test _icon
    // before they use it.
    if (!_productIconAssetName.empty())
        _icon = LobbyAssets::manager().getImage(_productIconAssetName);
}

void ShopItemBase::addIfMade(const std::shared_ptr<DisplayObject>& piece)
{
    if (piece)
        addChild(piece);
}

void ShopItemBase::onAddedToStage()
{
    // The picture is added first, so that the boxes and the name lie above it.
    addIfMade(_icon);
    addIfMade(_amountBox);
    addIfMade(_priceBox);
    addIfMade(_nameLabel);
    if (_saleBanner) {
        // Inserting at the picture's index pushes the picture one place up, above the banner. A
        // tile without a picture gets the banner at the very bottom, so a card pack's portraits
        // lie over it too.
        addChildAt(_saleBanner, _icon ? getChildIndex(*_icon) : 0);
        setLayoutData(*_saleBanner,
                      AnchorLayoutData{.right = SALE_BANNER_INSET, .left = SALE_BANNER_INSET, .verticalCenter = 0});
    }
    SpriteBase::onAddedToStage();
}

void NormalShopItem::onInitialize()
{
    ShopItemBase::onInitialize();
    setBackground(_backgroundName);
    styleAs(_textBoxName, ITEM_TEXT_RENDERER_WHITE());
}

void NormalShopItem::setUpLayout()
{
    setLayoutData(*_amountBox, AnchorLayoutData{.top = 12, .horizontalCenter = 0});
    setLayoutData(*_nameLabel, AnchorLayoutData{.top = 54, .right = 12, .left = 12});
    setLayoutData(*_priceBox, AnchorLayoutData{.bottom = 12, .horizontalCenter = 0});
    // A name takes up room at the top, so the picture moves down by 22; without one it sits in the
    // middle.
    if (_icon)
        setLayoutData(*_icon, centerInParent(0, _productNameText.empty() ? 0 : 22));
}

void MostPopularShopItem::onInitialize()
{
    ShopItemBase::onInitialize();
    setBackground("tile2");
    styleAs("tile2TextBox", ITEM_TEXT_RENDERER_BLACK());
    _divider = LobbyAssets::manager().getImage("tile2Divider");
}

void MostPopularShopItem::onAddedToStage()
{
    ShopItemBase::onAddedToStage();
    // Added after the base's pieces, so that the divider lies above the picture, whose glow may
    // reach up beneath it.
    addChild(_divider);
}

void MostPopularShopItem::setUpLayout()
{
    const bool hasName = !_productNameText.empty();
    setLayoutData(*_amountBox, AnchorLayoutData{.top = AMOUNT_TOP, .horizontalCenter = 0});
    setLayoutData(*_nameLabel, AnchorLayoutData{.top = NAME_TOP, .right = 14, .left = 14});
    // The divider hangs from the foot of the name, so it follows a name that wraps onto more
    // lines. It is hidden when there is no name for it to set off.
    setLayoutData(*_divider, AnchorLayoutData{.horizontalCenter = 0, .topAnchorDisplayObject = _nameLabel});
    _divider->setVisible(hasName);
    setLayoutData(*_priceBox, AnchorLayoutData{.bottom = PRICE_BOTTOM, .horizontalCenter = 0});
    if (!_icon)
        return;
    // Dividing by the scale recovers the unscaled height, so a repeated layout does not shrink the
    // picture again: 100 high at scale 0.5 still counts as 200. Without a name the picture may
    // begin at 16 + 36 + 4 = 56, right below the amount.
    if (_ribbonRoom > 0)
        fitPicture(*_icon, _icon->height() / _icon->scaleY(), 1,
                   hasName ? NAMED_PICTURE_TOP : AMOUNT_TOP + BOX_HEIGHT + PICTURE_GAP, PRICE_BOTTOM, GLOW_SHARE);
    else
        setLayoutData(*_icon, centerInParent(0, hasName ? 34 : 0));
}

TierShopItem::TierShopItem(std::shared_ptr<const IShopProduct> product) : _product(std::move(product))
{
    // The tile is not yet initialised here, so this stores the name, and onInitialize loads the
    // picture.
    setProductIconAssetName(_product->iconName());
}

bool TierShopItem::isGold() const
{
    return _product->tier() == ShopProduct::GOLD;
}

void TierShopItem::onInitialize()
{
    ShopItemBase::onInitialize();
    setBackground(isGold() ? "tile3" : "tile1");
    styleAs(isGold() ? "tile3TextBox" : "tile1TextBox", ITEM_TEXT_RENDERER_WHITE());
    // Must follow the base's onInitialize, which sets the larger default size of 22.
    _amountBox->setTextRendererFactory(amountStyle(18));
    // The gold tile's boxes leave less room for the picture.
    if (_icon && isGold())
        _icon->setScale(GOLD_ICON_SCALE);
    // The tier's value is also the name of its disc's image. Gold, like any tier but these two,
    // gets no disc.
    if (_product->tier() == ShopProduct::SILVER || _product->tier() == ShopProduct::BRONZE)
        _tierImage = LobbyAssets::manager().getImage(_product->tier());
}

void TierShopItem::onAddedToStage()
{
    ShopItemBase::onAddedToStage();
    // Behind the sale's banner too, which then crosses the disc as it passes behind the icon.
    const std::shared_ptr<DisplayObject> front = _saleBanner ? _saleBanner : _icon;
    // The base has left the banner at 0 and the icon at 1, for instance. Inserting the disc at the
    // banner's index gives disc 0, banner 1, icon 2.
    if (_tierImage)
        addChildAt(_tierImage, front ? getChildIndex(*front) : 0);
}

void TierShopItem::setUpLayout()
{
    const bool gold = isGold();
    const double amountTop = gold ? 44.0 : 12.0;
    const double priceBottom = gold ? 22.0 : 12.0;
    setLayoutData(*_amountBox, AnchorLayoutData{.top = amountTop, .horizontalCenter = 0});
    setLayoutData(*_nameLabel, AnchorLayoutData{.right = 12, .left = 12, .topAnchorDisplayObject = _amountBox});
    setLayoutData(*_priceBox, AnchorLayoutData{.bottom = priceBottom, .horizontalCenter = 0});
    if (_ribbonRoom > 0) {
        // The tier's disc and the icon on it shrink alike into what the ribbon leaves.
        const double top = amountTop + BOX_HEIGHT + PICTURE_GAP;
        const double iconScale = gold ? GOLD_ICON_SCALE : 1;
        double shrink = 1;
        // The scale that the disc ends up with, kept as the limit for the icon. It stays 1 when
        // there is no disc.
        if (_tierImage)
            shrink = fitPicture(*_tierImage, _tierImage->height() / _tierImage->scaleY(), 1, top, priceBottom);
        if (_icon) {
            fitPicture(*_icon, _icon->height() / _icon->scaleY(), iconScale, top, priceBottom);
            // The icon may fit by itself at 0.9, but on a disc shrunk to 0.7 it must not exceed
            // 0.7, or it would outgrow the disc. Both are centred in the same span, so the icon
            // stays in the disc's middle.
            _icon->setScale(std::min(_icon->scaleX(), iconScale * shrink));
        }
        return;
    }
    if (_icon)
        setLayoutData(*_icon, centerInParent(0, gold ? 30 : 10));
    if (_tierImage)
        setLayoutData(*_tierImage, centerInParent());
}

CharacterCardShopItem::CharacterCardShopItem(std::shared_ptr<const IShopProduct> product)
{
    for (const auto& id : product->cardIds()) {
        // Ids that the content does not know are passed over before they are looked up, so they
        // use up none of the three places: of five ids with two unknown, three portraits remain.
        if (GameContent::instance().hasCard(id))
            _graphicIds.push_back(GameContent::instance().getCard(id).graphicId);
    }
}

void CharacterCardShopItem::onInitialize()
{
    ShopItemBase::onInitialize();
    setBackground("tile2");
    styleAs("tile2TextBox", ITEM_TEXT_RENDERER_WHITE());
    // A smaller pack shows as many portraits as it has known cards, down to none.
    const std::size_t shown = std::min<std::size_t>(_graphicIds.size(), 3);
    for (std::size_t index = 0; index < shown; ++index) {
        auto portrait = make<CustomImageLoader>(DynamicAssets::getCardImagePath(_graphicIds[index]));
        portrait->setScale(PORTRAIT_SCALE);
        portrait->setTouchable(false);
        _portraits.push_back(std::move(portrait));
    }
}

void CharacterCardShopItem::onAddedToStage()
{
    // The side portraits lie beneath the centre one.
    if (_portraits.size() >= 3) {
        addChild(_portraits[1]);
        addChild(_portraits[2]);
        addChild(_portraits[0]);
    } else {
        for (const auto& portrait : _portraits)
            addChild(portrait);
    }
    // Called after the portraits are added, so that the amount and price boxes lie above them.
    ShopItemBase::onAddedToStage();
}

void CharacterCardShopItem::setUpLayout()
{
    constexpr double PORTRAIT_Y = -30;
    constexpr double SIDE_OFFSET = 42;
    switch (_portraits.size()) {
    case 0: break;
    case 1: setLayoutData(*_portraits[0], centerInParent(0, PORTRAIT_Y)); break;
    case 2:
        setLayoutData(*_portraits[0], centerInParent(-SIDE_OFFSET, PORTRAIT_Y));
        setLayoutData(*_portraits[1], centerInParent(SIDE_OFFSET, PORTRAIT_Y));
        break;
    // Three portraits, as onInitialize makes no more. The first stands upright in the centre; the
    // others sit 42 to each side, 10 lower, and lean outwards by 10 degrees, which are turned into
    // radians.
    default:
        setLayoutData(*_portraits[0], centerInParent(0, PORTRAIT_Y));
        setLayoutData(*_portraits[1], centerInParent(-SIDE_OFFSET, PORTRAIT_Y + 10));
        setLayoutData(*_portraits[2], centerInParent(SIDE_OFFSET, PORTRAIT_Y + 10));
        _portraits[1]->setRotation(-FAN_ANGLE * std::numbers::pi / 180);
        _portraits[2]->setRotation(FAN_ANGLE * std::numbers::pi / 180);
    }
    // The price box, 36 high and 16 from the foot, reaches up to 52, so the amount box at 62
    // stands 10 above it.
    setLayoutData(*_amountBox, AnchorLayoutData{.bottom = 62, .horizontalCenter = 0});
    setLayoutData(*_priceBox, AnchorLayoutData{.bottom = 16, .horizontalCenter = 0});
}

} // namespace tarrowind
