/*
 * Enters battles through the game's own events and lets the heroes fight without help. Entering
 * dispatches a location event and then waits until BattleService reports its BATTLE state; from
 * there the fights advance in fixed steps of game time, skipping dialogues, until a scene or a
 * condition ends them. The outcome is read between steps from the scene's name, the service and
 * the model. startWithTeam and seedTheFights shape a launch, so they come before the fight that
 * they are meant for.
 */
#include "support/driver/BattleRoadSteps.h"

#include "base/Files.h"
#include "base/Random.h"
#include "devserver/World.h"
#include "game/core/GameMonitor.h"
#include "game/events/DialogueEvent.h"
#include "game/events/MapLocationEvent.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/popups/DefeatPopup.h"
#include "platform/Platform.h"
#include "support/driver/SessionSteps.h"

#include <algorithm>

namespace tarrowind {

namespace {

// Ten minutes, in milliseconds of the loop's time.
constexpr double LONGEST_BATTLE = 600'000;

// The condition is checked before each step, so one that already holds skips nothing. When the
// timeout has run out, the closing waitUntil grants one more step of 100 ms and then fails, so a
// normal return means that the condition held.
void skipDialoguesUntil(Driver& game, const std::string& what, const std::function<bool()>& condition, double timeout)
{
    constexpr double STEP = 100;
    for (double waited = 0; !condition() && waited < timeout; waited += STEP) {
        game.dispatch(DialogueEvent(DialogueEvent::SKIP_DIALOG));
        game.runFor(STEP);
    }
    game.waitUntil(what, condition, STEP);
}

} // namespace

void askToEnter(Driver& game, const std::string& locationId, proto::Currency currency)
{
    game.dispatch(MapLocationEvent(locationId, currency));
}

void waitForFight(Driver& game)
{
    const auto isRunning = [&] { return game.get<BattleService>().getState() == BattleService::BATTLE; };
    skipDialoguesUntil(game, "a running fight", isRunning, Driver::PATIENCE);
}

void enterLocation(Driver& game, const std::string& locationId, proto::Currency currency)
{
    askToEnter(game, locationId, currency);
    waitForFight(game);
}

bool winsUnaided(Driver& game, const std::string& locationId)
{
    enterLocation(game, locationId);
    while (GameMonitor::currentSceneName() == "BATTLE" && !game.find<DefeatPopup>()) {
        game.dispatch(DialogueEvent(DialogueEvent::SKIP_DIALOG));
        game.runFor(1000);
    }
    return GameMonitor::currentSceneName() == "BATTLE_COMPLETE";
}

void fightUntilScene(Driver& game, const std::string& sceneName)
{
    skipDialoguesUntil(
        game, sceneName, [&] { return GameMonitor::currentSceneName() == sceneName; }, LONGEST_BATTLE);
    // The scene's name can be up before its view takes touches, and this waits for both.
    game.waitForScene(sceneName);
}

void startWithTeam(Driver& game, const std::vector<Hero>& team)
{
    const devserver::World world(executableDirectory() / "content");
    startEdited(game, "all", [&](proto::PlayerStateTO& state) {
        auto& profile = *state.profile;
        profile.cards.clear();
        profile.teamEntries = {{0, {}}};
        for (const auto& hero : team) {
            // The size before the card is added gives its id, 1 for the first hero and 2 for the
            // second, and the team refers to the card by that same id.
            const int id = static_cast<int>(profile.cards.size()) + 1;
            profile.cards.push_back(world.makeCard(id, hero.refId, hero.level));
            profile.teamEntries.at(0).teamCardIds.push_back(id);
        }
    });
}

FoughtAlone fightAlone(Driver& game, const std::function<bool()>& ended, const std::function<bool()>& won)
{
    constexpr double STEP = 100;
    FoughtAlone fought;
    bool canAct = false;
    double fullHealth = 0;
    while (GameMonitor::currentSceneName() == "BATTLE" && !ended()) {
        game.dispatch(DialogueEvent(DialogueEvent::SKIP_DIALOG));
        game.runFor(STEP);
        if (game.get<BattleService>().getState() != BattleService::BATTLE)
            continue;
        fought.seconds += STEP / 1000;
        // Once a skill has been ready this stays true, even if its countdown starts again.
        canAct = canAct || std::ranges::any_of(game.get<BattleModel>().playerCharacters(), [](const auto& one) {
                     return one->hasSkill() && one->skillAttackTimeLeft() == 0;
                 });
        fought.secondsToAct += canAct ? STEP / 1000 : 0;

        // Measured against the team at its fullest, since a fighter who falls may leave the list.
        double health = 0;
        for (const auto& one : game.get<BattleModel>().playerCharacters())
            health += one->stats().currentHealth;
        fullHealth = std::max(fullHealth, health);
        // With 3000 at the fullest and 1200 now, the share left is 0.4.
        fought.healthLeft = health / fullHealth;
    }
    fought.won = won();
    return fought;
}

FoughtAlone fightAlone(Driver& game, const std::string& locationId)
{
    enterLocation(game, locationId);
    return fightAlone(
        game, [&] { return game.find<DefeatPopup>() != nullptr; },
        [] { return GameMonitor::currentSceneName() == "BATTLE_COMPLETE"; });
}

void seedTheFights(Driver& game, int seed)
{
    // The hook runs on every launch, after the platform is made and before the game is, so a
    // restart begins again from the same seed. It replaces a hook that was set earlier.
    game.preparePlatform = [seed](Platform& platform) { platform.random().setSeed(static_cast<unsigned>(seed)); };
}

} // namespace tarrowind
