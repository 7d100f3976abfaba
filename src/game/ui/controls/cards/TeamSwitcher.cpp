/*
 * Offers a numbered tab for each team and writes the chosen index to a player's profile. Control
 * runs both ways: setting a player moves the selection to that player's active team, and a changed
 * selection sets the active team.
 */
#include "game/ui/controls/cards/TeamSwitcher.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/ToggleButton.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

TeamSwitcher::TeamSwitcher()
{
    setGap(10);
    setScale(1.2);
    setTabInitializer(styleTab);
}

GamePlayer& TeamSwitcher::player() const
{
    return _player ? *_player : signedInPlayer();
}

void TeamSwitcher::setPlayer(std::shared_ptr<GamePlayer> shown)
{
    _player = std::move(shown);
    // Before initialization there are no tabs to select; `initialize()` reads the active team
    // itself.
    if (isInitialized())
        setSelectedIndex(player().profile().activeTeamIndex());
}

void TeamSwitcher::initialize()
{
    TabBar::initialize();
    std::vector<TabItem> teams;
    // Labels count from 1 but indices from 0: the tab "3" is named "team3" and selects team index
    // 2.
    for (int number = 1; number <= PlayerProfile::TEAM_COUNT; ++number)
        teams.push_back({"team" + std::to_string(number), std::to_string(number)});
    setItems(std::move(teams), player().profile().activeTeamIndex());
}

void TeamSwitcher::styleTab(ToggleButton& tab, int)
{
    const auto skin = [](std::uint32_t tint) {
        // The states share a texture but differ in tint, so each skin needs its own image.
        auto image = LobbyAssets::manager().getImage("button_multiTeam");
        image->setColor(tint);
        return image;
    };
    tab.setDefaultSelectedSkin(skin(Tint::WHITE));
    tab.setDefaultSkin(skin(UITheme::GREY));
    tab.setDisabledSkin(skin(UITheme::GREY));
    tab.setLabelFactory(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 21, 0x000000));
    // The touch size below is worked out from the tab's measured size.
    tab.validate();
    tab.setMinTouchSize(tab.width() + 5, tab.height() + 10);
}

void TeamSwitcher::onSelectionChanged()
{
    // A negative index means that no tab is selected; the profile then keeps its team.
    if (selectedIndex() >= 0)
        player().profile().setActiveTeam(selectedIndex(), _saveOnSwitch);
    TabBar::onSelectionChanged();
}

void TeamSwitcher::onDispose()
{
    TabBar::onDispose();
    _player = nullptr;
}

} // namespace tarrowind
