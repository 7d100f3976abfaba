#include "game/shell/GameMenuScene.h"

#include "engine/ui/PopUpManager.h"
#include "game/core/Debug.h"
#include "game/core/GameMonitor.h"
#include "game/shell/MenuMap.h"
#include "game/shell/MenuScreens.h"
#include "game/shell/menu/MenuContainer.h"
#include "game/shell/navbar/BottomNavBar.h"
#include "game/shell/navbar/InfoBanner.h"
#include "game/shell/navbar/RightNavBar.h"
#include "game/ui/popups/CustomPopUpManager.h"
#include "game/ui/popups/ErrorPopup.h"
#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

GameMenuScene::GameMenuScene() : SceneBase(GAME_MENU)
{
    setLayout(AnchorLayout{});
}

void GameMenuScene::onInitialize()
{
    const auto popUpLayer = PopUpManager::instance().root();
    popUpLayer->addEventListener(PopupBase::POP_UP_OPEN, *this, [this] { hideMainGUI(); });
    popUpLayer->addEventListener(PopupBase::POP_UP_CLOSE, *this, [this](const Event& event) {
        // Such a close reloads the game, and closing them all at once is the reload clearing the screen.
        if (dynamic_cast<const RpcErrorPopup*>(event.target()) || CustomPopUpManager::instance().isRemovingAllPopups())
            _isGivingWayToAReload = true;
    });
    popUpLayer->addEventListener(CustomPopUpManager::ALL_POP_UPS_CLOSED, *this, [this] {
        // The menu stays as it stood under the popup until the preloader covers it: bringing the map's labels back
        // at once and the HUD a tenth of a second later would show a half-built menu only to tear it down.
        if (!_isGivingWayToAReload)
            showMainGUI();
    });
}

void GameMenuScene::onAddedToStage()
{
    // All are made before the first is added: a child may open a popup as it arrives.
    const auto& parts = MenuSceneParts::instance();
    if (!parts.makeMap)
        throw std::logic_error("The game menu has no map: no feature gave one");
    _worldMap = parts.makeMap();
    _infoBanner = make<InfoBanner>();
    _hud = {_infoBanner};
    for (const auto& part : parts.hud) {
        _hud.push_back(part.make());
        setLayoutData(*_hud.back(), part.layout);
    }
    _bottomNavBar = make<BottomNavBar>();
    const auto rightNavBar = make<RightNavBar>();
    _hud.push_back(_bottomNavBar);
    _hud.push_back(rightNavBar);
    _menuContainer = make<MenuContainer>();

    setLayoutData(*_bottomNavBar, AnchorLayoutData{.right = 0, .bottom = 0, .left = 0});
    setLayoutData(*rightNavBar,
                  AnchorLayoutData{.top = 90, .right = 0, .bottom = 0, .bottomAnchorDisplayObject = _bottomNavBar});

    addChild(_worldMap);
    for (const auto& part : _hud)
        addChild(part);
    addChild(_menuContainer);
}

void GameMenuScene::switchMenu(MenuId menu, MenuData data, bool loadSavedProperties, bool excludeFromMenuHistory)
{
    const MenuId destination = _menuContainer->destinationOf(menu);
    if (destination != MAP && !MenuScreens::instance().rows.contains(destination)) {
        // A screen that no feature registered: the player stays where they are, with the bars and the map as they
        // were, and the next tap may switch again.
        Debug::logError("Tried to switch to unknown scene " + menuName(destination));
        GameMonitor::isSwitchingGameMenuScene() = false;
        return;
    }

    setMapInUse(destination == MAP);
    _menuContainer->switchContent(menu, std::move(data), loadSavedProperties, excludeFromMenuHistory);
}

void GameMenuScene::hideMainGUI(bool immediately)
{
    const MenuId menu = _menuContainer->currentMenuContent();
    if (!staysUnderPopups(menu))
        _menuContainer->hideContent();
    if (menu == MAP)
        setMapInUse(false, immediately);
}

void GameMenuScene::showMainGUI(bool immediately)
{
    _menuContainer->showContent();
    if (_menuContainer->currentMenuContent() == MAP)
        setMapInUse(true, immediately);
}

bool GameMenuScene::staysUnderPopups(MenuId menu)
{
    return menu == CALL_TO_ARMS || menu == GO_TO_BATTLE || menu == BATTLE_TIMED_LOCATION || menu == SHOP;
}

void GameMenuScene::setMapInUse(bool inUse, bool immediately)
{
    _worldMap->mapToggle(inUse);
    for (const auto& part : _hud) {
        if (immediately)
            part->setVisible(inUse);
        else if (inUse)
            part->showContent();
        else
            part->hideContent();
    }
}

void GameMenuScene::showNextLocation(const std::string& locationId)
{
    _worldMap->moveMapToNewLocation(locationId);
}

void GameMenuScene::centerOnLocation(const std::string& locationId)
{
    _worldMap->moveWorldMapTo(locationId);
}

void GameMenuScene::tutorialStepComplete()
{
    _bottomNavBar->turnOnTutorialOnCreationComplete();
}

} // namespace tarrowind
