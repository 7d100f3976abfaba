/*
 * Holds the fight for a pause, a dialogue, a skill or a tarot card. A pause stops the whole
 * service, while the skill and tarot states keep receiving ticks and pass them to the fighters
 * involved. The skill state ends itself when the caster and the projectiles are done; the tarot
 * state relies on others to end it and then gives its fighters back their previous states.
 */
#include "game/features/battle/battlestate/SuspendingStates.h"

#include "game/core/Debug.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/model/audits/BattleAudits.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/cards/Skill.h"
#include "game/rpc/RequestManager.h"

namespace tarrowind {

void BattlePauseState::onEnterState(const BattleStateExtra&)
{
    _service->stopService();
}

void BattlePauseState::onExitState()
{
    // Leaving must undo the stop made on entry, or the next state would get no ticks.
    _service->resumeService();
}

void BattleSkillState::advanceTime(double seconds)
{
    // The local copy stays usable after the model's field is cleared below.
    const auto performer = _battleModel->skillPerformingPlayer;
    if (!performer)
        return;

    performer->advanceTime(seconds);
    // The loop runs over a copy, because a target's tick may change the caster's list.
    for (const auto& target : Characters(performer->currentSkillTargets())) {
        // A caster that targets itself has already had its tick and would otherwise move at double
        // speed.
        if (target != performer)
            target->advanceTime(seconds);
    }
    _battleModel->skillProjectiles.advanceTime(seconds);
    // Projectiles can outlast the caster's own movement, and the skill is over only when both have
    // ended.
    if (performer->isPerformingSkill || !_battleModel->skillProjectiles.empty())
        return;

    // The report reads the targets, so it must come before they are cleared.
    report(*performer);
    performer->setCurrentSkillTargets({});
    _battleModel->skillPerformingPlayer = nullptr;
    _service->setState(BattleService::BATTLE);
}

void BattleSkillState::report(const Character& performer)
{
    const double score = performer.skillGestureScore();
    const std::string cast = "Attacker: " + performer.card().getRefId() + ", Gesture Score: " + numberText(score);

    std::optional<int> defenderId;
    // An area skill, or one without targets, has no single defender, so the id stays empty.
    // Testing for an empty list also protects front() below.
    if (performer.skill()->isAOE() || performer.currentSkillTargets().empty()) {
        Debug::log("[Skill All Audit] " + cast);
    } else {
        const auto& defender = performer.currentSkillTargets().front()->card();
        defenderId = defender.id();
        Debug::log("[Single Skill Audit] " + cast + ", Defender: " + defender.getRefId());
    }
    RequestManager::instance().sendAuditChange(BattleSkillAttackAuditCommand(performer.card().id(), score, defenderId));
}

void BattleTarotState::onEnterState(const BattleStateExtra& extra)
{
    const auto* const fighters = std::get_if<Characters>(&extra);
    // An extra of another kind gives an empty list, and the state then moves nobody.
    _participatingCharacters = fighters ? *fighters : Characters();
    // Null entries must go first, since the loops here dereference each fighter.
    std::erase(_participatingCharacters, nullptr);
    for (const auto& fighter : _participatingCharacters) {
        // The dead are not pulled out of DEAD by the card's effect.
        if (!fighter->isInState(State::DEAD))
            fighter->setState(State::UNDER_TAROT_ATTACK);
    }
}

void BattleTarotState::advanceTime(double seconds)
{
    // The end of a fighter's effect may end this state.
    for (const auto& fighter : Characters(_participatingCharacters))
        fighter->advanceTime(seconds);
}

void BattleTarotState::onExitState()
{
    // The member is emptied before the fighters change state, so none of them is left in it for
    // the next card.
    for (const auto& fighter : std::exchange(_participatingCharacters, {}))
        fighter->returnToPreviousState();
}

void BattleTarotState::onUnload()
{
    // An unloaded battle needs no states restored; the fighters are simply let go so that this
    // long-lived object does not hold on to them.
    _participatingCharacters.clear();
    BattleStateBase::onUnload();
}

} // namespace tarrowind
