/*
 * Walks through the first start, the map with its popups and a battle, and takes a picture at each
 * stop. There are hardly any checks in the tests themselves: the fixture refuses unexpected
 * warnings from the start and compares the memory held with its budgets at the end. A test
 * therefore covers as much as it opens, and each stop must be closed before the next can be
 * tapped.
 */
#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/TextInput.h"
#include "game/events/MapEvents.h"
#include "game/features/battle/gestures/BattleSkillSelectLayer.h"
#include "game/features/battle/hud/CharacterIcon.h"
#include "game/features/battle/popups/BattleGoToStorePopup.h"
#include "game/features/worldmap/popups/UnlockLocationPopup.h"
#include "game/ui/popups/currency/NotEnoughCurrencyPopup.h"
#include "game/ui/popups/currency/RefillStaminaPopup.h"
#include "journeys/battle/road/RoadFixture.h"
#include "journeys/tour/Tour.h"
#include "support/driver/GestureSteps.h"

namespace tarrowind {
namespace {

// The screen's name becomes the end of the test's name. GoogleTest needs these to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Tour, EACH_SCREEN, [](const auto& info) { return info.param; });

TEST_P(Tour, TheFirstStart)
{
    game.installArt();
    game.launch();
    game.tap(*game.waitFor<TextInput>());
    look("name-prompt");
    game.type("Wilhelmina");
    lookAndClose("name", "localStart");
    game.waitForScene("GAME_MENU");
    look("firstMap");
    tapMapLocation(game, "theOldTower");
    lookAndClose("firstEntry", "attack");
    game.waitForScene("BATTLE");
    look("dialogue", 4000);
}

TEST_P(Tour, TheMapWithItsWeatherAndPopups)
{
    // The time comes from the server's clock, which is the one the profile is measured by.
    startEdited(game, "all", [&](auto& state) { state.profile->energy->lastHarvestTime = game.server().now(); });
    for (const std::string place : {"ghastlands3", "cinderPits", "winterThrone", "foundersFair"}) {
        showOnMap(game, place);
        look(place, 3000);
    }
    showOnMap(game, "reedhaven");
    game.tap("reedhaven");
    game.tap("history");
    lookAndClose("history", "closeButton");
    game.tap("button_shop");
    lookAndClose("shop", "close");

    // Put up directly, without having to run out of stamina or coins first.
    PopUpManager::instance().addPopUp(make<RefillStaminaPopup>());
    lookAndClose("refill", "closeButton");
    PopUpManager::instance().addPopUp(make<NotEnoughCurrencyPopup>(proto::Currency::CurrencyCoins));
    lookAndClose("shortOfCoins", "closeButton");

    // The player and the event must name the same place.
    game.player().nextLocationId = "sunspire";
    game.dispatch(ShowNextLocationEvent(ShowNextLocationEvent::SHOW_NEXT_LOCATION, "sunspire"));
    game.waitFor<UnlockLocationPopup>();
    look("reveal", 2000);
    game.tap("raceInfo");
    // Closes the race's popup, which lies over the reveal. The reveal has its own button below.
    lookAndClose("race", "closeButton");
    game.tap("confirmButton");
    game.waitUntilGone<UnlockLocationPopup>();
}

TEST_P(Tour, ABattleWithASkillAndAPause)
{
    game.start("mid");
    enterLocation(game, "howlingWood");
    const auto leader = game.get<BattleModel>().playerCharacters().at(0);
    // Both are needed: a skill can be ready while the battle is in another state.
    game.waitUntil("a ready skill", [&] {
        return leader->skillAttackTimeLeft() == 0 && game.get<BattleService>().getState() == BattleService::BATTLE;
    });
    look("battle", 0);

    game.tap(*leader->characterSkillIcon());
    game.waitFor<BattleSkillSelectLayer>();
    look("target");
    tapFighter(game, *leader->skillCandidates().at(0));
    gestureToDraw(game);
    // Cancels the skill, so that the pause button can be reached.
    lookAndClose("gesture", "cancelSkill");

    game.tap("pause");
    // This button opens the question about leaving, which is the next picture.
    lookAndClose("pause", "exitBattle");
    look("leave");
}

} // namespace
} // namespace tarrowind
