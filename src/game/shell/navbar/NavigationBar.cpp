#include "game/shell/navbar/NavigationBar.h"

#include "engine/display/Image.h"
#include "engine/ui/PopUpManager.h"
#include "game/core/Debug.h"
#include "game/shell/menu/MenuSwitch.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/popups/PopupBase.h"
#include "game/utils/DeviceHelper.h"

namespace tarrowind {

NavigationBar::NavigationBar()
{
    setAlpha(0);
    setLayout(AnchorLayout{});
}

std::shared_ptr<Button> NavigationBar::createImageButton(const std::string& image)
{
    auto button = make<Button>();
    button->setName(image);
    button->setDefaultSkin(LobbyAssets::manager().getImage(image));
    button->setDownSkin(LobbyAssets::manager().getImage(image + "-pressed"));
    return button;
}

std::shared_ptr<Button> NavigationBar::createButton(MenuId menu, const std::string& image, Container& addTo)
{
    auto button = addTo.addChild(createImageButton(image));
    button->onTriggered.add(*this, [this, menu] { switchToMenu(menu); });
    return button;
}

void NavigationBar::switchToMenu(MenuId menu)
{
    if (requestMenuSwitch(*this, menu))
        playSelectSound();
}

std::shared_ptr<PopupBase> NavigationBar::addPopUp(const std::function<std::shared_ptr<PopupBase>()>& makePopup,
                                                   std::string_view popupName, bool modal)
{
    if (!makePopup) {
        Debug::logError("No feature gives the " + std::string(popupName));
        return nullptr;
    }
    playSelectSound();
    return PopUpManager::instance().addPopUp(makePopup(), modal);
}

void NavigationBar::playSelectSound()
{
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
}

void NavigationBar::onAddedToStage()
{
    SpriteBase::onAddedToStage();
    turnOnTutorialOnAddedToStage();
}

void NavigationBar::onCreationComplete()
{
    if (DeviceHelper::isTablet()) {
        scaleAllElements(1 - TABLET_SCALE);
        invalidate();
        validate();
    }
    turnOnTutorialOnCreationComplete();
}

} // namespace tarrowind
