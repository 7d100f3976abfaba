/*
 * Compares the costs it was given with what the player owns, shows a tile for each shortfall and
 * offers the priced ones for coins. The controls are built in onInitialize, while the comparison
 * waits for onAddedToStage, which fills the purchase lists, the total and the button's state. A
 * purchase is not carried out here: the pop-up closes and sends the lists in a PurchaseEvent for a
 * listener to act on.
 */
#include "game/features/growth/resources/EnchantmentResourcesPurchasePopUp.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/features/growth/resources/ResourcePurchaseCommands.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/currency/CurrencyDisplay.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

namespace {

constexpr std::uint32_t TOTAL_GOLD = 0xFFD766;
// Colour of the total when the player's coins do not cover it.
constexpr std::uint32_t SHORT_RED = 0xFF4040;
constexpr std::uint32_t RARE_GREY = 0xB4B4B4;
// Only {0} is a placeholder, filled with the font name by createTile; the other braces belong to
// the style sheet.
constexpr char RARE_CSS[] = ".large { font-family: {0}; color: #ffffff; font-size: 20; text-align: center }"
                            ".small { font-family: {0}; color: #ffffff; font-size: 15; text-align: center }";

} // namespace

EnchantmentResourcesPurchasePopUp::EnchantmentResourcesPurchasePopUp(std::vector<Resource> costs)
    : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT), _costs(std::move(costs))
{
}

void EnchantmentResourcesPurchasePopUp::onInitialize()
{
    setBackground();
    const auto title = addChild(make<Label>(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer,
                                            Localization::getText("resourcePurchasePopUpTitle")));
    setLayoutData(*title, AnchorLayoutData{.top = 30, .horizontalCenter = 0});
    const auto subTitle =
        addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 20),
                             Localization::getText("enchantmentResourcesPurchasePopUpSubTitle")));
    setLayoutData(*subTitle, AnchorLayoutData{.top = 8, .horizontalCenter = 0, .topAnchorDisplayObject = title});

    const auto box = addChild(make<LayoutGroup>(AnchorLayout{}));
    box->setBackgroundSkin(make<Scale9Image>(UITheme::boxBorderTextures()));
    box->setSize(BOX_SIZE.width, BOX_SIZE.height - 120);
    setLayoutData(*box, centerInParent(0, 10));

    _row = box->addChild(make<LayoutGroup>(HorizontalLayout{.gap = 60, .verticalAlign = VerticalAlign::Middle}));
    _row->setName("missingResources");
    setLayoutData(*_row, centerInParent(0, -30));

    const auto totalRow =
        box->addChild(make<LayoutGroup>(HorizontalLayout{.gap = 8, .verticalAlign = VerticalAlign::Middle}));
    setLayoutData(*totalRow, centerInParent(0, 80));
    _coinIcon = totalRow->addChild(LobbyAssets::manager().getImage("coin"));
    _coinIcon->setScale(0.45);
    _totalLabel = totalRow->addChild(
        make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 20, TOTAL_GOLD)));
    _totalLabel->setName("totalLabel");

    const auto coins = addChild(make<CurrencyDisplay>(CurrencyDisplay::COINS, false));
    coins->setScale(0.8);
    setLayoutData(*coins, AnchorLayoutData{.right = 30, .bottom = 24});

    _buyButton = addChild(createButtonWithStyle(UITheme::BUTTON_BLUE_STYLE));
    _buyButton->setName("buyMissing");
    _buyButton->setLabel(Localization::getText("buttonPurchase"));
    // Stays disabled until onAddedToStage knows the total and whether anything can be bought.
    _buyButton->setEnabled(false);
    _buyButton->onTriggered.add(*this, [this] { purchase(); });
    setLayoutData(*_buyButton, AnchorLayoutData{.bottom = 20, .horizontalCenter = 0});

    addCloseButton(20);
}

void EnchantmentResourcesPurchasePopUp::onAddedToStage()
{
    PopupBase::onAddedToStage();
    // Lists the shortfalls once. Being added to the stage a second time would otherwise append the
    // same tiles and purchases again and double the total.
    if (std::exchange(_isListed, true))
        return;

    const auto& profile = signedInProfile();
    for (const auto& cost : _costs) {
        const Resource* owned = profile.getResource(cost.resourceId);
        // A cost of 10 with 4 owned leaves 6 missing; a resource absent from the profile is
        // missing in full. Zero or less means the cost is covered, and it gets no tile.
        const int missing = cost.amount - (owned ? owned->amount : 0);
        if (missing <= 0)
            continue;
        // Purchases need both a price and the player's own record of the resource, which is what
        // the list stores. Resource and amount are pushed together, so equal positions in the two
        // vectors belong together.
        if (cost.hasCost && owned) {
            _resourcesToBuy.push_back(*owned);
            _amountsToBuy.push_back(missing);
            _total += totalPrice(missing, cost.costAmount);
            _rareOnly = false;
        }
        _row->addChild(createTile(cost));
    }

    // Having exactly the total is enough. The comparison must follow the loop, as the total is
    // complete only then.
    const bool affordable = _total <= profile.coins();
    _totalLabel->setText("X" + std::to_string(_total));
    _totalLabel->setTextRendererFactory(
        TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 20, affordable ? TOTAL_GOLD : SHORT_RED));
    _coinIcon->setVisible(_total > 0);
    _totalLabel->setVisible(_total > 0);
    // A total of 0 counts as affordable, so _rareOnly is needed to keep the button off when
    // nothing on the list can be bought.
    _buyButton->setEnabled(!_rareOnly && affordable);
}

// Builds the tile for one missing resource. One with a price is just its picture; one without is
// dimmed, tinted grey and overlaid with a text, so the player sees that buying here will not
// supply it.
std::shared_ptr<DisplayObject> EnchantmentResourcesPurchasePopUp::createTile(const Resource& cost)
{
    auto tile = make<LayoutGroup>(AnchorLayout{});
    tile->setSize(TILE_SIZE, TILE_SIZE);
    tile->setName(cost.resourceId + "Missing");
    const auto image = tile->addChild(LobbyAssets::manager().getImage(cost.resourceId + "_resource"));
    image->setScale(0.8);
    setLayoutData(*image, centerInParent());
    if (cost.hasCost)
        return tile;

    image->setAlpha(0.5);
    image->setColor(RARE_GREY);
    const auto text = tile->addChild(
        make<Label>(TextRenderUtils::createHtmlRenderer(StringUtils::format(RARE_CSS, FontHelper::ROBOTO_BOLD()))));
    text->setText(StringUtils::format(Localization::getText("enchantmentResourcesPurchasePopUpRareResource"),
                                      StringUtils::generateClassSpanStrings({"large", "small"}, {})));
    // Wider than the tile by 40, so the centred text runs 20 past each side before it wraps.
    text->setWidth(TILE_SIZE + 40);
    text->setWordWrap(true);
    setLayoutData(*text, centerInParent());
    return tile;
}

// Touch is switched off first, so a second tap cannot start another purchase while the pop-up
// closes. The event is handed to close as a callback instead of being sent at once.
void EnchantmentResourcesPurchasePopUp::purchase()
{
    setTouchable(false);
    close([this] { dispatchEvent(PurchaseEvent(PURCHASE_RESOURCES, _resourcesToBuy, _amountsToBuy)); });
}

} // namespace tarrowind
