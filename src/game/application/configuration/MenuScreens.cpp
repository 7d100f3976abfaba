/*
 * Keeps a table from a menu id to a function that makes the screen for it. The constructor fills
 * the table, and instance hands out the shared object that holds it. A lookup yields only a maker;
 * the screen is built when that maker is called with its MenuData.
 */
#include "game/application/configuration/MenuScreens.h"

#include "game/application/Globals.h"
#include "game/viewlayer/components/menu/MenuContent.h"
#include "game/viewlayer/components/menu/battle/GoToBattleContent.h"
#include "game/viewlayer/components/menu/eventboard/EventBoardMenuScreen.h"
#include "game/viewlayer/components/menu/team/AllHeroesView.h"
#include "game/viewlayer/components/menu/team/EditTeamView.h"
#include "game/viewlayer/components/menu/team/SwapTeamCharactersView.h"
#include "game/viewlayer/components/menu/team/info/CharacterInfoView.h"
#include "game/viewlayer/components/menu/timedlocation/TimedLocationMenuScreen.h"

namespace tarrowind {

MenuScreens::MenuScreens()
{
    // Teams.
    rows[MenuId::TEAM_EDIT] = [](const MenuData&) { return make<EditTeamView>(); };
    rows[MenuId::TEAM_SWAP_CARDS] = [](const MenuData&) { return make<SwapTeamCharactersView>(); };

    // Heroes.
    rows[MenuId::ALL_HEROES] = [](const MenuData&) { return make<AllHeroesView>(); };
    // The card is read when the maker is called, not when the table is filled.
    rows[MenuId::CHARACTER_INFO] = [](const MenuData& data) { return make<CharacterInfoView>(data.card); };

    // Battle entry.
    rows[MenuId::GO_TO_BATTLE] = [](const MenuData& data) { return make<GoToBattleContent>(data.locationId); };

    // Timed locations and the event board.
    rows[MenuId::BATTLE_TIMED_LOCATION] = [](const MenuData& data) {
        // Reads locationId, as GO_TO_BATTLE does, so the caller has to fill that field for both
        // ids.
        return make<TimedLocationMenuScreen>(data.locationId);
    };
    rows[MenuId::EVENT_BOARD] = [](const MenuData&) { return make<EventBoardMenuScreen>(); };
}

MenuScreens& MenuScreens::instance()
{
    return global<MenuScreens>();
}

} // namespace tarrowind
