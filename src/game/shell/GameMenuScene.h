#pragma once

#include "game/events/MenuEvents.h"
#include "game/ui/SceneBase.h"

namespace tarrowind {

class BottomNavBar;
class InfoBanner;
class MenuContainer;
class MenuMap;

/// The main menu: the world map, the HUD over it, and the menu's screens over both. The HUD shows only on
/// the map, and gives way to popups.
class GameMenuScene : public SceneBase {
public:
    using enum MenuId;

    static constexpr bool IMMEDIATELY = true;

    GameMenuScene();

    MenuContainer& menuContainer() const { return *_menuContainer; }
    InfoBanner& infoBanner() const { return *_infoBanner; }

    void switchMenu(MenuId menu, MenuData data, bool loadSavedProperties, bool excludeFromMenuHistory);

    void showNextLocation(const std::string& locationId);
    void centerOnLocation(const std::string& locationId);

    /// Hides what must not show under a popup, and brings it back.
    void hideMainGUI(bool immediately = false);
    void showMainGUI(bool immediately = false);

    void dialogueActivated() { setTouchable(false); }
    void dialogueFinished() { setTouchable(true); }
    void tutorialStepComplete();

protected:
    void onInitialize() override;
    void onAddedToStage() override;

private:
    static bool staysUnderPopups(MenuId menu);

    void setMapInUse(bool inUse, bool immediately = false);

    std::shared_ptr<MenuMap> _worldMap;
    std::shared_ptr<InfoBanner> _infoBanner;
    std::shared_ptr<BottomNavBar> _bottomNavBar;
    std::vector<std::shared_ptr<SpriteBase>> _hud;
    std::shared_ptr<MenuContainer> _menuContainer;
    bool _isGivingWayToAReload = false;
};

} // namespace tarrowind
