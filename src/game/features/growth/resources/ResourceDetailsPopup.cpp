/*
 * Builds a two-column popup for one resource and turns taps on it into events for the rest of the
 * game. onInitialize makes and places the controls, and showResource fills them from the player's
 * profile; the fill needs both the controls and the id, so whichever comes second sets it off. A
 * resource without a coin cost gets a note in place of the buying controls. With a cost, each
 * change of amount runs updateTotal on the unit price that showResource kept. No coins are spent
 * here: purchase and leaveForLocation close the popup and dispatch events.
 */
#include "game/features/growth/resources/ResourceDetailsPopup.h"

#include "base/Unicode.h"
#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/events/MapEvents.h"
#include "game/events/MenuEvents.h"
#include "game/features/growth/resources/ResourcePurchaseCommands.h"
#include "game/features/growth/resources/ResourcePurchaseEvents.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/FontHelper.h"
#include "game/ui/GlobalParticleLayer.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/AmountSelector.h"
#include "game/ui/controls/currency/CurrencyDisplay.h"
#include "game/ui/controls/locations/LocationList.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

namespace {

constexpr std::uint32_t CAPTION_GREY = 0xA0A0A0;
constexpr std::uint32_t PRICE_GOLD = 0xFFD766;

} // namespace

ResourceDetailsPopup::ResourceDetailsPopup() : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT) {}

void ResourceDetailsPopup::onInitialize()
{
    setBackground();
    const auto& lobby = LobbyAssets::manager();
    // Pins an object by its top left corner. The left column's parts that use it have a set width:
    // the inventory frame runs from 80 to 340, so its middle is 210, like the column's.
    const auto place = [](DisplayObject& object, double left, double top) {
        setLayoutData(object, AnchorLayoutData{.top = top, .left = left});
    };

    _resourceDetailsTitle = addChild(make<Label>(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer));
    setLayoutData(*_resourceDetailsTitle, AnchorLayoutData{.top = 24, .horizontalCenter = 0});

    _resImage = addChild(make<LayoutGroup>());
    _resImage->setSize(120, 120);
    // The offset is 60 + 300 / 2 - 395 = -185, so the picture's middle lies 185 left of the
    // popup's. The amount selector, the total and the button use the same sum and must change with
    // it to stay under one another.
    setLayoutData(*_resImage, AnchorLayoutData{.top = 92, .horizontalCenter = LEFT_COLUMN + LEFT_WIDTH / 2 - 395});

    _inInventoryFrame = addChild(make<LayoutGroup>(HorizontalLayout{
        .gap = 10, .horizontalAlign = HorizontalAlign::Center, .verticalAlign = VerticalAlign::Middle}));
    _inInventoryFrame->setBackgroundSkin(lobby.getScale3Image("teamStatsContainer", 20, 20));
    _inInventoryFrame->setSize(LEFT_WIDTH - 40, 36);
    place(*_inInventoryFrame, LEFT_COLUMN + 20, 220);
    _inInventoryLabel = _inInventoryFrame->addChild(
        make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 18, CAPTION_GREY),
                    Localization::getText("resourceDetailsInInventory")));
    _resAmount =
        _inInventoryFrame->addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 22)));
    _resAmount->setName("resAmount");

    // Lies at 300, in the area of the buying controls between 272 and the button, so showResource
    // keeps just one of the two visible.
    _rareResourceLabel =
        addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_ITALIC_DESC(), 19)));
    _rareResourceLabel->setWordWrap(true);
    _rareResourceLabel->setText(Localization::getText("resourceDetailsRare"));
    _rareResourceLabel->setWidth(LEFT_WIDTH - 20);
    place(*_rareResourceLabel, LEFT_COLUMN + 10, 300);

    _getMoreFrame = addChild(make<LayoutGroup>(AnchorLayout{}));
    _getMoreFrame->setSize(LEFT_WIDTH, 30);
    place(*_getMoreFrame, LEFT_COLUMN, 272);
    _getMoreFrame->addChild(lobby.getImage("horizontal-divider"))->setWidth(LEFT_WIDTH);
    _getMoreLabel = _getMoreFrame->addChild(
        make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 20),
                    Localization::getText("resourceDetailsGetMore")));
    setLayoutData(*_getMoreLabel, AnchorLayoutData{.top = 12, .horizontalCenter = 0});

    _amountSelector = addChild(make<AmountSelector>(220));
    _amountSelector->setName("amountSelector");
    _amountSelector->setMinimumAmount(1);
    _amountSelector->setMaximumAmount(MAX_PURCHASE_AMOUNT);
    _amountSelector->setCurrentAmount(1);
    setLayoutData(*_amountSelector,
                  AnchorLayoutData{.top = 330, .horizontalCenter = LEFT_COLUMN + LEFT_WIDTH / 2 - 395});

    const auto totalRow =
        addChild(make<LayoutGroup>(HorizontalLayout{.gap = 6, .verticalAlign = VerticalAlign::Middle}));
    setLayoutData(*totalRow, AnchorLayoutData{.top = 392, .horizontalCenter = LEFT_COLUMN + LEFT_WIDTH / 2 - 395});
    _coinImage = totalRow->addChild(lobby.getImage("coin"));
    _coinImage->setScale(0.45);
    _totalLabel = totalRow->addChild(
        make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 24, PRICE_GOLD)));
    _totalLabel->setName("totalLabel");

    _purchaseButton = addChild(createButtonWithStyle(UITheme::BUTTON_BLUE_STYLE));
    _purchaseButton->setName("purchaseButton");
    _purchaseButton->setLabel(Localization::getText("buttonPurchase"));
    _purchaseButton->onTriggered.add(*this, [this] { purchase(); });
    setLayoutData(*_purchaseButton,
                  AnchorLayoutData{.top = 446, .horizontalCenter = LEFT_COLUMN + LEFT_WIDTH / 2 - 395});

    _canBeFoundLabel =
        addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 20),
                             Localization::getText("resourceDetailsCanBeFound")));
    _canBeFoundLabel->setWidth(RIGHT_WIDTH);
    place(*_canBeFoundLabel, RIGHT_COLUMN, 92);

    _locationList = addChild(make<LocationList>());
    _locationList->setName("locationList");
    _locationList->setSize(RIGHT_WIDTH, 380);
    place(*_locationList, RIGHT_COLUMN, 126);
    // A row can be without data, so its id is read only after the check, and a tap on such a row
    // does nothing.
    _locationList->itemTriggered.add(*this, [this](const LocationList::Renderer& row) {
        if (row.hasData())
            leaveForLocation(row.data().id);
    });

    _coinDisplay = addChild(make<CurrencyDisplay>(CurrencyDisplay::COINS, false));
    _coinDisplay->setScale(0.8);
    setLayoutData(*_coinDisplay, AnchorLayoutData{.bottom = 22, .left = 24});

    addCloseButton(20);
    // setResource only stores the id while there are no controls, so an id that came early is
    // shown now, after the last control is made.
    if (!_resourceId.empty())
        showResource();
}

void ResourceDetailsPopup::setResource(const std::string& resourceId)
{
    _resourceId = resourceId;
    if (isInitialized())
        showResource();
}

void ResourceDetailsPopup::showResource()
{
    const Resource* resource = signedInProfile().getResource(_resourceId);
    // With no entry in the profile, a resource with just the id and default values takes its
    // place, so the title, picture and locations are still filled in.
    const Resource shown = resource ? *resource : Resource{.resourceId = _resourceId};

    _resourceDetailsTitle->setText(toUpperCase(Localization::getText(_resourceId)));
    _locationList->setDataProviderAsResource(shown);
    // The id is also the text key of the title and the stem of the picture's name: an id of "iron"
    // needs a picture called "iron_resource".
    _resImage->setBackgroundSkin(LobbyAssets::manager().getImage(_resourceId + "_resource"));
    _resAmount->setText(std::to_string(shown.amount));

    _unitPrice = shown.costAmount;
    _rareResourceLabel->setVisible(!shown.hasCost);
    for (const auto& part : std::initializer_list<std::shared_ptr<DisplayObject>>{
             _getMoreFrame, _amountSelector, _coinImage, _totalLabel, _purchaseButton})
        part->setVisible(shown.hasCost);
    if (!shown.hasCost)
        return;

    _amountSelector->amountChangedSignal.add(*this, [this](int amount) { updateTotal(amount); });
    // The listener hears only later changes, so the first total is worked out here.
    updateTotal(_amountSelector->currentAmount());
}

void ResourceDetailsPopup::updateTotal(int amount)
{
    const std::int64_t total = totalPrice(amount, _unitPrice);
    _totalLabel->setText("X" + std::to_string(total));
    // An amount of 0 would cost 0 and pass the coin test, hence the first condition. At a unit
    // price of 250, 4 units cost 1000: with exactly 1000 coins the button is enabled, with 999 it
    // is disabled and the price is dimmed.
    const bool affordable = amount > 0 && total <= signedInProfile().coins();
    _purchaseButton->setEnabled(affordable);
    const auto filter = affordable ? nullptr : UITheme::HALF_BRIGHTNESS_FILTER();
    _totalLabel->setFilter(filter);
    _coinImage->setFilter(filter);
}

void ResourceDetailsPopup::purchase()
{
    const Point centre = _purchaseButton->boundsIn(nullptr).center();
    GlobalParticleLayer::addOneShotAnimation("coinShower", LobbyAssets::manager(), centre);
    const int amount = _amountSelector->currentAmount();
    // Keeps a second tap from buying again while the popup animates out.
    setTouchable(false);
    // The amount is copied for the callback, which runs later. The event carries no price, since
    // the purchaser works out the cost again from the profile.
    close([this, amount] {
        dispatchEvent(ResourcePurchaseEvent(ResourcePurchaseEvent::PURCHASE_RESOURCE, _resourceId, amount));
    });
}

void ResourceDetailsPopup::leaveForLocation(const std::string& locationId)
{
    // Unlike a purchase, this does not wait until the popup is gone. The switch to the map goes
    // out before the request to centre it.
    close();
    dispatchEvent(GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, MenuId::MAP));
    dispatchEvent(CenterWorldMapOnLocationEvent(locationId));
}

} // namespace tarrowind
