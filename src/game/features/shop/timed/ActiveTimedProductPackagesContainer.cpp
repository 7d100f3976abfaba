/*
 * Shows the player's timed packages as a column of tiles, each with a picture and a countdown, and
 * opens a details popup when a tile is tapped. The column makes one tile per entry in the player's
 * package map, and makes them all anew on a REFRESH event. Tile and popup each hold a share of the
 * same TimeProductPackage and redraw their text from its timeRemaining() whenever onTimeTick
 * fires. When timeUpSignal fires, the tile takes itself out of the column and the popup closes,
 * neither relying on the other.
 */
#include "game/features/shop/timed/ActiveTimedProductPackagesContainer.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/events/MenuEvents.h"
#include "game/model/TimeUtil.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/shop/IShopProduct.h"
#include "game/model/shop/TimeProductPackage.h"
#include "game/ui/FontHelper.h"
#include "game/ui/MenuParts.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/LightRays.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

// Only the icon's name is kept, as a string of its own, so the product need not outlive the
// constructor.
ActiveTimedProductSprite::ActiveTimedProductSprite(const IShopProduct& product)
    : SpriteBase(false, 0, 0), _iconName(product.iconName())
{
    setLayout(AnchorLayout{});
}

void ActiveTimedProductSprite::onInitialize()
{
    const auto rays = addChild(make<LightRays>());
    rays->setScale(0.5);
    rays->play();
    setLayoutData(*rays, centerInParent());
    const auto icon = addChild(LobbyAssets::manager().getImage(_iconName));
    setLayoutData(*icon, centerInParent());
    // The size is the icon's alone. Rays that reach beyond it do not count, so a parent that
    // measures this sprite lays out by the icon.
    setWidthAndHeight(icon->width(), icon->height());
}

ActiveTimedProductPackageContainer::ActiveTimedProductPackageContainer(std::shared_ptr<TimeProductPackage> package)
    : SpriteBase(true, 0, 0), _package(std::move(package))
{
    setLayout(AnchorLayout{});
    setName("timedPackage" + std::to_string(static_cast<int>(_package->shopProduct().productType())));
    // The popup gets its own share of the package, so it keeps working when a refresh or the end
    // of the time removes this tile.
    _taps.tapped.add(*this,
                     [this] { PopUpManager::instance().addPopUp(make<ActiveTimeProductDetailsPopUp>(_package)); });
}

std::string ActiveTimedProductPackageContainer::timeLeftText(double remaining)
{
    // A tick can arrive a little after the end: -0.4 seconds left is shown as 0, not as a negative
    // time.
    return TimeUtil::convertTimestampToUIString(std::max(remaining, 0.0));
}

void ActiveTimedProductPackageContainer::onInitialize()
{
    constexpr double LABEL_LEFT = 35;
    constexpr Size STRIP{110, 23};

    const auto picture = addChild(make<ActiveTimedProductSprite>(_package->shopProduct()));
    picture->setScale(0.35);
    picture->setTouchable(false);
    // The picture starts at 0 by 0 and takes its icon's size in onInitialize(), so it is validated
    // before its height is read.
    picture->validate();
    // The height is multiplied by the same 0.35 as the scale above, so the two must change
    // together. An icon 120 high gives 42; one 50 high gives 17.5, and the strip's 23 wins.
    const double pictureHeight = std::max(picture->height() * 0.35, STRIP.height);

    const auto strip = addChildAt(LobbyAssets::manager().getScale3Image("rarity_background", 20, 12), 0);
    strip->setSize(STRIP.width, STRIP.height);
    strip->setAlpha(0.8);
    strip->setTouchable(false);
    _timeLabel = addChild(make<Label>(
        TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 15, TextRenderUtils::WHITE, TextAlign::Right)));
    _timeLabel->setName("timeLeft");
    // The label starts where the strip starts but is 10 narrower, so the right-aligned time ends
    // at 135 in a tile 145 wide and keeps off the strip's edge.
    _timeLabel->setSize(STRIP.width - 10, STRIP.height);
    _timeLabel->setVerticalAlign(VerticalAlign::Middle);
    setWidthAndHeight(LABEL_LEFT + STRIP.width, pictureHeight);
    setLayoutData(*picture, AnchorLayoutData{.left = 0, .verticalCenter = 0});
    setLayoutData(*strip, AnchorLayoutData{.left = LABEL_LEFT, .verticalCenter = 0});
    setLayoutData(*_timeLabel, AnchorLayoutData{.left = LABEL_LEFT, .verticalCenter = 0});
    // The picture's rays lie under the strip, its icon over it.
    setChildIndex(*picture, numChildren() - 1);

    // Shown once by hand, or the label would stay blank until the next tick. This and the tick
    // handler use _timeLabel, so both come after it is made.
    showTimeLeft();
    _package->onTimeTick.add(*this, &ActiveTimedProductPackageContainer::showTimeLeft);
    // The signal belongs to this tile's own package, so the product type it carries needs no
    // check.
    _package->timeUpSignal.add(*this, [this](proto::ProductType) { onTimeUp(); });
}

void ActiveTimedProductPackageContainer::showTimeLeft()
{
    _timeLabel->setText(timeLeftText(_package->timeRemaining()));
}

// In a column the parent removes and disposes the tile; without a parent the tile disposes itself.
// The return comes straight after the removal because that may release the tile, and because it
// must not be disposed twice.
void ActiveTimedProductPackageContainer::onTimeUp()
{
    if (auto* column = parent()) {
        column->removeChild(*this, true);
        return;
    }
    dispose();
}

ActiveTimeProductDetailsPopUp::ActiveTimeProductDetailsPopUp(std::shared_ptr<TimeProductPackage> package)
    : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT), _package(std::move(package))
{
    setBackground();
}

void ActiveTimeProductDetailsPopUp::onInitialize()
{
    std::string title;
    std::string message;
    // Each type with a text of its own needs a case here. Any other type leaves both keys empty,
    // and the popup then shows just the picture and the time.
    switch (_package->shopProduct().productType()) {
    case proto::ProductType::ProductType_QuickCombat:
        title = "ActiveTimeProductDetailsPopUpTitleQuickCombat";
        message = "ActiveTimeProductDetailsPopUpMessageQuickCombat";
        break;
    case proto::ProductType::ProductType_Stamina:
        title = "ActiveTimeProductDetailsPopUpTitleStamina";
        message = "ActiveTimeProductDetailsPopUpMessageStamina";
        break;
    default: break;
    }

    const auto titleLabel = addChild(make<Label>(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer,
                                                 title.empty() ? "" : Localization::getText(title)));
    setLayoutData(*titleLabel, AnchorLayoutData{.top = 26, .horizontalCenter = 0});
    setLayoutData(*addChild(LobbyAssets::manager().getImage("title-divider")),
                  AnchorLayoutData{.top = 80, .horizontalCenter = 0});

    const auto picture = addChild(make<ActiveTimedProductSprite>(_package->shopProduct()));
    picture->setScale(1.2);
    setLayoutData(*picture, AnchorLayoutData{.top = 110, .horizontalCenter = 0});

    const auto messageLabel =
        createLabel(TextRenderUtils::createRenderer(FontHelper::ROBOTO_DESC(), 20, UITheme::GREY, TextAlign::Center));
    messageLabel->setText(message.empty() ? "" : Localization::getText(message));
    // Anchored at the bottom, the message grows upwards when a translation needs more lines. The
    // time box below it reaches from 40 to 102 above the popup's edge, which leaves a gap of 28.
    setLayoutData(*messageLabel, AnchorLayoutData{.right = 70, .bottom = 130, .left = 70});

    const auto box = addChild(make<LayoutGroup>(AnchorLayout{}));
    box->setBackgroundSkin(LobbyAssets::manager().getScale9Image("roundedFrame", 12, 12, 16, 6));
    box->setSize(520, 62);
    _timeLabel = box->addChild(make<Label>(UITheme::bmFrontenacTwentyFourWhiteCenterTextRenderer));
    _timeLabel->setName("timeRemaining");
    setLayoutData(*_timeLabel, centerInParent());
    setLayoutData(*box, AnchorLayoutData{.bottom = 40, .horizontalCenter = 0});
    addCloseButton(15);

    showTimeLeft();
    // Both subscriptions belong to _packageSignals rather than to the popup itself, so that
    // onClose() can end them without waiting for the popup to be destroyed.
    _package->onTimeTick.add(_packageSignals, [this] { showTimeLeft(); });
    _package->timeUpSignal.add(_packageSignals, [this](proto::ProductType) { close(); });
}

void ActiveTimeProductDetailsPopUp::showTimeLeft()
{
    _timeLabel->setText(
        StringUtils::format(Localization::getText("ActiveTimeProductDetailsPopUpTimeRemaining"),
                            ActiveTimedProductPackageContainer::timeLeftText(_package->timeRemaining())));
}

void ActiveTimeProductDetailsPopUp::onClose()
{
    // From here on neither a tick nor the end of the time reaches the popup, so a package that
    // ends after closing cannot call close() again.
    _packageSignals.reset();
}

ActiveTimedProductPackagesContainer::ActiveTimedProductPackagesContainer() : SpriteBase(true, 0, 0)
{
    setLayout(VerticalLayout{.gap = 5});
    setName("timedPackages");
}

void ActiveTimedProductPackagesContainer::onInitialize()
{
    build();
}

void ActiveTimedProductPackagesContainer::build()
{
    const auto* player = AccountManager::instance().player();
    // Without a player the column stays empty until a later refresh() finds one.
    if (!player)
        return;
    for (const auto& [type, package] : player->timedPackages())
        addChild(make<ActiveTimedProductPackageContainer>(package));
}

void ActiveTimedProductPackagesContainer::refresh()
{
    // The old tiles must go first, since build() only adds and would otherwise show each package
    // twice. Popups already open are not children of the column and stay.
    removeChildren(true);
    build();
}

void ActiveTimedProductPackagesContainerMediator::initialize()
{
    addContextListener(GameMenuEvent::REFRESH, [this] { view().refresh(); });
}

} // namespace tarrowind
