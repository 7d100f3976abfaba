/*
 * Builds a dialog around a centred divider, with the title above and the message below, and makes
 * its button open the store's page. The tap handler does not call `close()`, so the dialog is
 * still there when the player comes back from the store.
 */
#include "game/ui/popups/VersionUpgradePopup.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/model/content/Localization.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/DeviceHelper.h"
#include "platform/AddressOpener.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace tarrowind {

void VersionUpgradePopup::onInitialize()
{
    ConfirmPopup::onInitialize();
    _confirmButton->setLabel(Localization::getText("upgrade"));

    const auto divider = addDivider();
    // The divider is the fixed point. The title is anchored by its bottom and grows upwards, and
    // the message starts beneath, so neither moves the other.
    setLayoutData(*divider, centerInParent());

    const auto title = createLabel(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_ITALIC_DESC(), 26));
    title->setText(Localization::getText("versionUpgradeNewClientVersion"));
    setLayoutData(*title, AnchorLayoutData{.right = 0, .bottom = 10, .left = 0, .bottomAnchorDisplayObject = divider});

    const auto message =
        createLabel(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_ITALIC_DESC(), 23, UITheme::MID_GREY));
    message->setText(Localization::getText("versionUpgradeNewClientMessage"));
    message->setHeight(148);
    setLayoutData(*message, AnchorLayoutData{.top = 10, .right = 0, .left = 0, .topAnchorDisplayObject = divider});
}

void VersionUpgradePopup::onConfirmButtonClicked()
{
    // On other platforms a tap does nothing.
    if (!DeviceHelper::isIOS() && !DeviceHelper::isAndroid())
        return;

    auto& platform = Platform::current();
    // The check above leaves two platforms, so whatever is not iOS is Android here.
    const std::string setting = DeviceHelper::isIOS() ? "appStoreUrl" : "playStoreUrl";
    platform.addressOpener().open(platform.settings().service(setting, platform.settings().fileHost + "/store"));
}

} // namespace tarrowind
