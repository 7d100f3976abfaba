#include "game/shell/MenuScreens.h"

#include "game/core/Globals.h"
#include "game/shell/menu/MenuContent.h"
#include "game/features/battle/entry/GoToBattleContent.h"
#include "game/features/timed/eventboard/EventBoardMenuScreen.h"
#include "game/features/team/AllHeroesView.h"
#include "game/features/team/EditTeamView.h"
#include "game/features/team/SwapTeamCharactersView.h"
#include "game/features/team/info/CharacterInfoView.h"
#include "game/features/timed/TimedLocationMenuScreen.h"

namespace tarrowind {

MenuScreens::MenuScreens()
{
    // Teams.
    rows[MenuId::TEAM_EDIT] = [](const MenuData&) { return make<EditTeamView>(); };
    rows[MenuId::TEAM_SWAP_CARDS] = [](const MenuData&) { return make<SwapTeamCharactersView>(); };

    // Heroes.
    rows[MenuId::ALL_HEROES] = [](const MenuData&) { return make<AllHeroesView>(); };
    rows[MenuId::CHARACTER_INFO] = [](const MenuData& data) { return make<CharacterInfoView>(data.card); };

    // Battle entry.
    rows[MenuId::GO_TO_BATTLE] = [](const MenuData& data) { return make<GoToBattleContent>(data.locationId); };

    // Timed locations and the event board.
    rows[MenuId::BATTLE_TIMED_LOCATION] = [](const MenuData& data) {
        return make<TimedLocationMenuScreen>(data.locationId);
    };
    rows[MenuId::EVENT_BOARD] = [](const MenuData&) { return make<EventBoardMenuScreen>(); };
}

MenuScreens& MenuScreens::instance()
{
    return global<MenuScreens>();
}

} // namespace tarrowind
