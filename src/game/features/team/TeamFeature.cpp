/*
 * Connects the team screens to the rest of the game by filling the registry's three tables:
 * commands by event type, mediators by view, and screen factories by menu id. Nothing is built
 * during registration; each factory makes a new screen when it is called.
 */
#include "game/features/team/TeamFeature.h"

#include "engine/context/EventCommandMap.h"
#include "engine/context/MediatorMap.h"
#include "game/features/team/AllHeroesView.h"
#include "game/features/team/EditTeamContentMediator.h"
#include "game/features/team/EditTeamView.h"
#include "game/features/team/SellCharacterButton.h"
#include "game/features/team/SellCharacterButtonMediator.h"
#include "game/features/team/SellCharacterCommand.h"
#include "game/features/team/SellCharacterEvent.h"
#include "game/features/team/SwapTeamCharactersView.h"
#include "game/features/team/TutorialEndMediator.h"
#include "game/features/team/info/CharacterInfoView.h"
#include "game/features/team/info/CharacterInfoWindow.h"
#include "game/shell/FeatureRegistry.h"
#include "game/shell/MenuScreens.h"

namespace tarrowind {

void registerTeamFeature(FeatureRegistry& registry)
{
    // Selling depends on two entries: the mediator mapped to SellCharacterButton below dispatches
    // this event, and this line has the command answer it.
    registry.commands.map<SellCharacterCommand>(SellCharacterEvent::TYPE);

    registry.mediators.map<EditTeamView, EditTeamContentMediator>();
    registry.mediators.map<SwapTeamCharactersView, TutorialEndMediator<SwapTeamCharactersView>>();
    registry.mediators.map<CharacterInfoWindow, TutorialEndMediator<CharacterInfoWindow>>();
    registry.mediators.map<SellCharacterButton, SellCharacterButtonMediator>();

    registry.menuScreens.rows[MenuId::TEAM_EDIT] = [](const MenuData&) { return make<EditTeamView>(); };
    registry.menuScreens.rows[MenuId::TEAM_SWAP_CARDS] = [](const MenuData&) { return make<SwapTeamCharactersView>(); };
    registry.menuScreens.rows[MenuId::ALL_HEROES] = [](const MenuData&) { return make<AllHeroesView>(); };
    // Unlike the other factories, this one uses the menu data: the card to show travels in the
    // request, as SwapTeamCharactersView sends it from openForFocusCard.
    registry.menuScreens.rows[MenuId::CHARACTER_INFO] = [](const MenuData& data) {
        return make<CharacterInfoView>(data.card);
    };
}

} // namespace tarrowind
