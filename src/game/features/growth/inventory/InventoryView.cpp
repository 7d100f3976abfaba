/*
 * Shows a tab bar above a screen navigator and keeps the two in step through shared ids: the id of
 * the selected tab names the screen to show. The first screen appears when the view reaches the
 * stage, later ones when the tab changes.
 */
#include "game/features/growth/inventory/InventoryView.h"

#include "engine/display/SlicedImage.h"
#include "engine/ui/ScreenNavigator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TabBar.h"
#include "engine/ui/controls/ToggleButton.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/features/growth/inventory/ResourcesScreen.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/MenuParts.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

InventoryView::InventoryView() : MenuContent(true)
{
    setAlpha(0);
    setLayout(AnchorLayout{});
}

void InventoryView::onInitialize()
{
    MenuParts::fillTitle(*addChild(make<LayoutGroup>()), Localization::getText("inventoryViewTitle"));

    _tabBar = addChild(make<TabBar>());
    _tabBar->setTabInitializer([](ToggleButton& tab, int) {
        // Makes a fresh image on each call, because the two states differ in colour and alpha and
        // one shared image could not carry both.
        const auto skin = [](bool selected) {
            auto image = LobbyAssets::manager().getScale3Image("inventory-tab", 20, 20);
            if (!selected) {
                image->setColor(UITheme::GREY);
                image->setAlpha(0.6);
            }
            return image;
        };
        tab.setWidth(TAB_WIDTH);
        tab.setDefaultSkin(skin(false));
        tab.setDefaultSelectedSkin(skin(true));
        tab.setLabelFactory(
            TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 22, UITheme::GREY));
        tab.setSelectedLabelFactory(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 22));
    });
    setLayoutData(*_tabBar, AnchorLayoutData{.top = MenuParts::TITLE_HEIGHT - 6, .left = 24});

    _screens = addChild(make<ScreenNavigator>());
    // The id given here must equal that of a tab item below, since showScreen receives the id of
    // the selected tab.
    _screens->addScreen(RESOURCES, [] { return make<ResourcesScreen>(); });
    setLayoutData(*_screens, AnchorLayoutData{.top = MenuParts::TITLE_HEIGHT + 40, .right = 0, .bottom = 0, .left = 0});

    // Items are set before the listener is added, so a selection made while filling the bar plays
    // no sound.
    _tabBar->setItems({{RESOURCES, Localization::getText("inventoryViewTabResources")}});
    _tabBar->changed.add(*this, [this] {
        AudioHelper::instance().playAudio(AudioHelper::SELECT);
        _screens->showScreen(_tabBar->selectedItem()->id);
    });

    addChild(MenuParts::createCloseButton())->onTriggered.add(*this, [this] { goToMainMenu(); });
}

void InventoryView::onAddedToStage()
{
    MenuContent::onAddedToStage();
    // No tab may be selected, in which case the pointer is null and no screen is shown.
    if (const auto* tab = _tabBar->selectedItem())
        _screens->showScreen(tab->id);
}

} // namespace tarrowind
