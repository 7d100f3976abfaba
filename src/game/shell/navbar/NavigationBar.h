#pragma once

#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/Button.h"
#include "game/events/MenuEvents.h"
#include "game/shell/tutorial/ITutorialComponent.h"
#include "game/ui/SpriteBase.h"

namespace tarrowind {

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
    static std::shared_ptr<Button> createImageButton(const std::string& image);
    std::shared_ptr<Button> createButton(MenuId menu, const std::string& image, Container& addTo);

    template <class Popup>
    std::shared_ptr<Button> createShowPopUpButton(const std::string& image, Container& addTo)
    {
        auto button = addTo.addChild(createImageButton(image));
        button->onTriggered.add(*this, [] { addPopUp<Popup>(); });
        return button;
    }

    /// With the select sound.
    template <class Popup>
    static std::shared_ptr<Popup> addPopUp(bool modal = true)
    {
        playSelectSound();
        return PopUpManager::instance().addPopUp(make<Popup>(), modal);
    }

    void switchToMenu(MenuId menu);
    static void playSelectSound();

    void onAddedToStage() override;
    void onCreationComplete() override;
};

} // namespace tarrowind
