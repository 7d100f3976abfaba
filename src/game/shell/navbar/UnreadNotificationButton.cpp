/*
 * Draws a button with a count badge on its top right corner. Everything is built in the
 * constructor, so `setUnreadCount()` can be called as soon as the button exists, as `BottomNavBar`
 * does.
 */
#include "game/shell/navbar/UnreadNotificationButton.h"

#include "engine/display/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"

namespace tarrowind {

UnreadNotificationButton::UnreadNotificationButton(const std::string& image, const std::string& pressedImage,
                                                   const std::string& badgeImage)
{
    const auto& lobby = LobbyAssets::manager();
    setName(image);
    setDefaultSkin(lobby.getImage(image));
    setDownSkin(lobby.getImage(pressedImage));

    // The badge reaches a tenth of its size beyond the top right corner.
    const auto background = lobby.getImage(badgeImage);
    _unreadContainer = addChild(make<LayoutGroup>(AnchorLayout{}));
    _unreadContainer->setSize(background->width(), background->height());
    // Needs the default skin set above, since its width places the badge. With a skin 100 wide and
    // a badge of 40 by 40, x is 100 - 36 = 64 and y is -4, so the badge ends at 104.
    _unreadContainer->setPosition(defaultSkin()->width() - 0.9 * background->width(), -0.1 * background->height());
    _unreadContainer->setBackgroundSkin(background);

    _notificationCountLabel = _unreadContainer->addChild(
        make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_DESC(), 18, 0xFEF9E8)));
    setLayoutData(*_notificationCountLabel, centerInParent());
    setUnreadCount(0);
}

void UnreadNotificationButton::setUnreadCount(int count)
{
    _unreadCount = count;
    // A count of 0 hides the whole badge, background included; the text is still kept up to date.
    _unreadContainer->setVisible(count != 0);
    _notificationCountLabel->setText(std::to_string(count));
}

} // namespace tarrowind
