#include "journeys/soak/WayToTheMap.h"

#include "engine/display/Stage.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/TextInput.h"
#include "game/core/GameMonitor.h"
#include "game/dialogue/DialoguePanel.h"
#include "game/features/battle/BattleService.h"
#include "game/features/startup/FirstStartEnterNamePopup.h"
#include "game/features/worldmap/WorldMapLayer.h"
#include "game/shell/menu/MenuContent.h"
#include "journeys/soak/Monkey.h"

namespace tarrowind {

namespace {

/// The names of the buttons that lead towards the map, the best first. The call to arms names its own: a guess
/// rarely finds its close among the many buttons of its table, since each look at its help starts the wait anew.
constexpr std::string_view WAYS_OUT[] = {"close",         "closeButton", "cancelButton", "defeatPopupRetreatButton",
                                         "confirmButton", "confirm",     "resume",       "cancelSkill",
                                         "back",          "ctaWinBack",  "ctaBack",      "ctaClose"};

/// Names a new player on the first-start popup; other popups with a name box (the name change) are left to the
/// ways out.
bool giveAName(Driver& game)
{
    const auto input = game.find<TextInput>();
    if (!input || !touchablePoint(*input) || !game.find<FirstStartEnterNamePopup>())
        return false;
    game.tap(*input);
    game.type("Ada");
    game.tap("localStart");
    return true;
}

bool readOn(Driver& game)
{
    const auto dialogue = game.find<DialoguePanel>();
    const auto point = dialogue ? touchablePoint(*dialogue) : std::nullopt;
    if (point)
        game.tapAt(*point);
    return point.has_value();
}

bool isFightRunning(Driver& game)
{
    return GameMonitor::currentSceneName() == "BATTLE" && PopUpManager::instance().popUpCount() == 0 &&
           game.get<BattleService>().getState() == BattleService::BATTLE;
}

} // namespace

bool tapFirstOf(Driver& game, std::span<const std::string_view> names)
{
    const auto rank = [&](const DisplayObject* object) { return std::ranges::find(names, object->name()); };
    auto buttons = visibleObjects(game.stage(), [&](auto& object) { return rank(&object) != names.end(); });
    std::ranges::stable_sort(buttons, {}, rank);
    for (auto* button : buttons) {
        if (const auto point = touchablePoint(*button)) {
            game.tapAt(*point);
            return true;
        }
    }
    return false;
}

bool isOnTheMap(Driver& game)
{
    if (GameMonitor::currentSceneName() != "GAME_MENU" || GameMonitor::isSwitchingGameMenuScene() ||
        PopUpManager::instance().popUpCount() > 0 || game.find<MenuContent>())
        return false;
    const auto map = game.find<WorldMapLayer>();
    auto& stage = game.stage();
    const auto* hit = stage.hitTest({stage.stageWidth() / 2, stage.stageHeight() / 2});
    return map && hit && map->contains(*hit);
}

void findTheMap(Driver& game)
{
    constexpr double ROUND = 500;
    constexpr int MOST_ROUNDS = 1200;
    // The menu opens its popups and dialogues one after another, with the bare map between them.
    constexpr int CALM_ROUNDS = 4;
    constexpr int ROUNDS_BEFORE_GUESSING = 60;

    Monkey guesser(game, 1);
    int calmRounds = 0;
    int idleRounds = 0;
    for (int round = 0; round < MOST_ROUNDS; ++round) {
        game.runFor(ROUND);
        calmRounds = isOnTheMap(game) ? calmRounds + 1 : 0;
        if (calmRounds == CALM_ROUNDS)
            return;
        if (calmRounds > 0 || isFightRunning(game) || giveAName(game) || readOn(game) || tapFirstOf(game, WAYS_OUT))
            idleRounds = 0;
        else if (++idleRounds > ROUNDS_BEFORE_GUESSING)
            guesser.tapSomething();
    }
    game.waitUntil(
        "a way to the map", [] { return false; }, 0);
}

} // namespace tarrowind
