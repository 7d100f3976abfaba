#pragma once

#include "engine/ui/controls/Button.h"
#include "game/events/MenuEvents.h"
#include "game/shell/tutorial/ITutorialComponent.h"
#include "game/ui/SpriteBase.h"

#include <functional>
#include <string_view>

namespace tarrowind {

class PopupBase;

/// A bar of image buttons over the world map. It starts transparent and fades in.
class NavigationBar : public SpriteBase, public ITutorialComponent {
public:
    void turnOnTutorialOnCreationComplete() override {}
    virtual void turnOnTutorialOnAddedToStage() {}

protected:
    static constexpr double THICKNESS = 120;
    static constexpr double TABLET_SCALE = 0.75;

    NavigationBar();

    /// A button with the lobby pack's image and its "-pressed" form, which has the image's name.
    static std::shared_ptr<Button> createImageButton(const std::string& buttonImage);
    std::shared_ptr<Button> createButton(MenuId menu, const std::string& buttonImage, Container& addTo);

    /// A button with that image which opens the popup as `addPopUp` does. The maker is read at each tap.
    std::shared_ptr<Button> createShowPopUpButton(const std::function<std::shared_ptr<PopupBase>()>& popupToShow,
                                                  std::string popupName, const std::string& buttonImage,
                                                  Container& addTo, bool isModal = true);
    /// Opens the popup that a feature registered, with the select sound. Without one it logs the fault and opens
    /// nothing.
    static std::shared_ptr<PopupBase> addPopUp(const std::function<std::shared_ptr<PopupBase>()>& makePopup,
                                               std::string_view popupName, bool modal = true);

    void switchToMenu(MenuId menu);
    static void playSelectSound();

    void onAddedToStage() override;
    void onCreationComplete() override;
};

} // namespace tarrowind
