/*
 * Supplies what the bars share: image buttons, menu switches, popups and the select sound. A tap
 * leads either to `switchToMenu()` or to `addPopUp()`, and both play the sound only if there is
 * something to open. The stage and creation hooks give derived bars two moments to start a
 * tutorial step.
 */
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

std::shared_ptr<Button> NavigationBar::createImageButton(const std::string& buttonImage)
{
    auto button = make<Button>();
    button->setName(buttonImage);
    button->setDefaultSkin(LobbyAssets::manager().getImage(buttonImage));
    button->setDownSkin(LobbyAssets::manager().getImage(buttonImage + "-pressed"));
    return button;
}

std::shared_ptr<Button> NavigationBar::createButton(MenuId menu, const std::string& buttonImage, Container& addTo)
{
    auto button = addTo.addChild(createImageButton(buttonImage));
    button->onTriggered.add(*this, [this, menu] { switchToMenu(menu); });
    return button;
}

void NavigationBar::switchToMenu(MenuId menu)
{
    // A refused switch stays silent.
    if (requestMenuSwitch(*this, menu))
        playSelectSound();
}

std::shared_ptr<Button>
NavigationBar::createShowPopUpButton(const std::function<std::shared_ptr<PopupBase>()>& popupToShow,
                                     std::string popupName, const std::string& buttonImage, Container& addTo,
                                     bool isModal)
{
    auto button = addTo.addChild(createImageButton(buttonImage));
    // The maker is captured by reference, so the `std::function` passed in must outlive the
    // button. A lambda given directly would become a temporary and leave the reference dangling.
    // The name is moved into the handler, which owns it.
    button->onTriggered.add(*this, [&popupToShow, popupName = std::move(popupName), isModal] {
        addPopUp(popupToShow, popupName, isModal);
    });
    return button;
}

std::shared_ptr<PopupBase> NavigationBar::addPopUp(const std::function<std::shared_ptr<PopupBase>()>& makePopup,
                                                   std::string_view popupName, bool modal)
{
    // An empty maker can't be called. Callers that use the popup must be ready for null.
    if (!makePopup) {
        Debug::logError("Unable to display popup " + std::string(popupName));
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
        // Scaling and layout come before the tutorial hook, because a step may read a button's
        // position on the screen, and that has to be the final one.
        scaleAllElements(1 - TABLET_SCALE);
        invalidate();
        validate();
    }
    turnOnTutorialOnCreationComplete();
}

} // namespace tarrowind
