/*
 * Builds the fixed list of steps that a walk plays in order, each pairing the touches to make with
 * a question to the game's own state that tells whether they took effect. A won location is
 * recognised by a token of the same name, the team change by the size of the team. The helpers
 * wait for a scene, a fight or a ready skill before they touch anything that depends on it.
 */
#include "journeys/soak/MainRoad.h"

#include "game/features/battle/gestures/BattleSkillSelectLayer.h"
#include "game/features/battle/hud/CharacterIcon.h"
#include "game/model/player/GamePlayer.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/BattleSteps.h"
#include "support/driver/GestureSteps.h"
#include "support/driver/MapSteps.h"
#include "support/driver/TeamSteps.h"

namespace tarrowind {

namespace {

using Play = std::function<void(Driver&)>;

constexpr double SCREEN_FADE = 1000;

void enterWith(Driver& game, const std::string& button)
{
    game.tap(button);
    game.waitForScene("BATTLE", LONGEST_WAIT);
    waitForFight(game);
}

// The id serves as the step's name, the place to tap and the token that proves the win. The
// lambdas capture by copy, because they outlive this call in the static list.
RoadStep winAt(const std::string& locationId, const Play& duringTheFight = {})
{
    const auto play = [=](Driver& game) {
        tapMapLocation(game, locationId);
        enterWith(game, "attack");
        if (duringTheFight)
            duringTheFight(game);
    };
    return {locationId, play, [=](Driver& game) { return game.player().playerTokens().hasToken(locationId); }};
}

void putLanternInTheTeam(Driver& game)
{
    game.tap("button_team");
    game.tap("teamSlot2");
    game.tap("currentSlot2");
    const int lantern = game.profile().getCharactersByStringId("lantern").at(0)->id();
    // The first tap chooses the card and the second swaps it in.
    for (int tap = 0; tap < 2; ++tap) {
        tapCardTile(game, lantern);
        game.runFrames(2);
    }
}

void castTheLeadersSkill(Driver& game)
{
    auto& model = game.get<BattleModel>();
    const auto leader = model.playerCharacters().at(0);
    // A skill whose timer has run out still cannot be cast until the battle is in its BATTLE
    // state, so both are awaited.
    const auto canCast = [&] {
        return leader->skillAttackTimeLeft() == 0 && game.get<BattleService>().getState() == BattleService::BATTLE;
    };
    game.waitUntil("a ready skill", canCast, LONGEST_WAIT);
    game.tap(*leader->characterSkillIcon());
    game.waitFor<BattleSkillSelectLayer>();
    game.runFor(SCREEN_FADE);
    // Some skills ask for a target before the gesture; without the prompt the gesture is drawn at
    // once.
    if (const auto targets = leader->skillCandidates(); game.find("Choose an enemy"))
        tapFighter(game, *targets.at(0));
    game.trace(gestureToDraw(game));
}

void playTheTarotCardAtTheFair(Driver& game)
{
    tapMapLocation(game, "foundersFair");
    enterWith(game, "enterWithStamina");
    game.tap("tarotButton");
}

} // namespace

const std::vector<RoadStep>& mainRoad()
{
    // Built on the first call and kept. The restart always counts as done, so an interrupted one
    // is not repeated.
    static const std::vector<RoadStep> STEPS = {
        winAt("theOldTower"),
        {"team change", putLanternInTheTeam,
         [](Driver& game) { return game.profile().currentTeamCharacterIds().size() == 2; }},
        winAt("ghastlands1"),
        winAt("ghastlands2", castTheLeadersSkill),
        {"timed location", playTheTarotCardAtTheFair,
         [](Driver& game) { return game.player().playerTokens().hasToken("fairEasy"); }},
        {"restart", [](Driver& game) { game.launch(); }, [](Driver&) { return true; }},
    };
    return STEPS;
}

} // namespace tarrowind
