/*
 * Builds one draw button from a table row: the type string picks the picture, the price setting,
 * the price colour and whether a pack-size label is added. initialize() puts the parts into one
 * container, measures it and makes it the button's skin. Price and pack size are read from the
 * global settings at that moment and written into the labels as text, which nothing here refreshes
 * later.
 */
#include "game/features/draws/CallToArmsCurrencySelectionButton.h"

#include "engine/display/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/utils/StringUtils.h"
#include "proto/Tuning.h"

#include <stdexcept>

namespace tarrowind {

namespace {

struct ButtonLook {
    const char* type;
    const char* picture;
    // A pointer to the settings field, not the amount, so the table can be constexpr while the
    // price is looked up when the button initialises.
    int proto::GlobalSettingTO::*price;
    std::uint32_t colour;
    /// From the centre, along the bottom.
    double costOffset;
    bool isBulk;
};

constexpr std::uint32_t GOLD = 0xFECA4F;
constexpr std::uint32_t TURQUOISE = 0x00EBBA;

constexpr ButtonLook LOOKS[] = {
    {CallToArmsCurrencySelectionButton::COINS, "playcoins", &proto::GlobalSettingTO::buyRandomCardCoinCost, GOLD, 10,
     false},
    {CallToArmsCurrencySelectionButton::GEMS, "playcrystals", &proto::GlobalSettingTO::buyRandomCardGemCost, TURQUOISE,
     -10, false},
    {CallToArmsCurrencySelectionButton::BULK_COINS, "cta-packPlayCoins",
     &proto::GlobalSettingTO::buyRandomBulkCardCoinCost, GOLD, 0, true},
    {CallToArmsCurrencySelectionButton::BULK_GEMS, "cta-packPlayCrystals",
     &proto::GlobalSettingTO::buyRandomBulkCardGemCost, TURQUOISE, 0, true},
};

} // namespace

void CallToArmsCurrencySelectionButton::initialize()
{
    // Going through string_view compares the characters; comparing the raw pointers would miss an
    // equal string stored elsewhere.
    const auto* look = std::ranges::find(LOOKS, std::string_view(_cardType), &ButtonLook::type);
    if (look == std::end(LOOKS))
        throw std::invalid_argument("CallToArmsCurrencySelectionButton cannot contain no type or type is invalid");
    const auto& settings = GameContent::instance().globalSettings();

    _container = make<LayoutGroup>(AnchorLayout{});
    // The parts take no touches, so none of them becomes the touch target in place of the button.
    _container->setTouchable(false);
    _cardImage = _container->addChild(CTAAssets::manager().getImage(look->picture));

    // A cost of 50 reads "X50".
    _costToPlayLabel = _container->addChild(make<Label>(
        TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 28, look->colour, TextAlign::Center),
        "X" + std::to_string(settings.*look->price)));
    _costToPlayLabel->setSize(110, 35);
    _costToPlayLabel->setPadding({.top = 4, .right = 10, .left = 10});
    _costToPlayLabel->setBackgroundSkin(LobbyAssets::manager().getScale3Image("rarity_background", 16, 28));
    setLayoutData(*_costToPlayLabel, AnchorLayoutData{.bottom = 0, .horizontalCenter = look->costOffset});

    if (look->isBulk) {
        _numberOfCardsLabel = _container->addChild(make<Label>(
            TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 15, LIGHT_BROWN, TextAlign::Center),
            StringUtils::format(Localization::getText("ctaBulkNumberOfCards"), settings.amountOfCardsToBuyInBulk)));
        _numberOfCardsLabel->setSize(92, 42);
        _numberOfCardsLabel->setWordWrap(true);
        setLayoutData(*_numberOfCardsLabel, AnchorLayoutData{.top = 18, .horizontalCenter = 0});
    }
    // Layout has to run before the size is read, since the button takes its own width and height
    // from the container.
    _container->validate();
    setSize(_container->width(), _container->height());
    setScaleWhenDown(0.95);
    // Initialising is the arrival on the stage.
    setDefaultSkin(_container);
    Button::initialize();
}

} // namespace tarrowind
