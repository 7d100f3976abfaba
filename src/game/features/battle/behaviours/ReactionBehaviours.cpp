/*
 * Plays what a fighter does when it is not attacking: idling, flinching, dying and cheering. The
 * idle state picks its pose on each step from the threats around it and the time left to its next
 * attack. The flinch returns to the state it interrupted, while death runs through stages of its
 * own and does not leave its state here.
 */
#include "game/features/battle/behaviours/ReactionBehaviours.h"

#include "game/features/battle/skills/SkillManager.h"

namespace tarrowind {

void IdleBehaviour::onEnterState()
{
    graphic().gotoLabel(Label::IDLE);
}

void IdleBehaviour::step(double, const PassedLabels& labels)
{
    // A fighter disabled by a skill is held in the still idle pose, and neither guards nor gets
    // ready.
    if (_character.skillManager().isDisabledBySkill()) {
        if (graphic().currentLabel() != Label::IDLE)
            graphic().stopAtLabel(Label::IDLE);
        return;
    }

    // Stopping at this label also makes it the current pose, by which choosePose() sees that the
    // guard is already up and does not raise it again.
    if (labels.contains(Label::DEFEND_END))
        graphic().stopAtLabel(Label::DEFEND_END);
    else if (labels.contains(Label::IDLE_END))
        graphic().gotoLabel(Label::IDLE);
    else
        holdAt(labels, Label::IDLE_TO_READY_END);
    choosePose();
}

void IdleBehaviour::choosePose()
{
    const std::string& pose = graphic().currentLabel();
    const double timeLeft = _character.normalAttackTimeLeft();

    // A threat outranks the attack timer. Without one, a fighter idling with 0.4 seconds left gets
    // ready, and one with 2 seconds left goes back to idling.
    if (isThreatenedBy({State::RANGED_ATTACK_BEGIN, State::MELEE_RUN_TO_ENEMY, State::MELEE_SLASH_BEGIN})) {
        if (pose != Label::DEFEND_END)
            graphic().gotoLabel(Label::DEFEND);
    } else if (timeLeft < READY_TIME && pose == Label::IDLE) {
        graphic().gotoLabel(Label::IDLE_TO_READY);
    } else if (timeLeft > READY_TIME) {
        graphic().gotoLabel(Label::IDLE);
    }
}

void DamagedBehaviour::onEnterState()
{
    _time = 0;
    graphic().gotoLabel(Label::DAMAGE);
}

void DamagedBehaviour::step(double seconds, const PassedLabels& labels)
{
    _time += seconds;
    // The time limit frees the fighter after one second even if the end label does not come.
    if (labels.contains(Label::DAMAGE_END) || _time > MAX_TIME)
        _character.returnToPreviousState();
}

void DeadBehaviour::onEnterState()
{
    _fadeOutTimer = 0;
    _step = Step::FreshlyDead;
    _character.setCurrentEnemy(nullptr);
    // A fighter whose fall has already been played, for instance while it was guarding, goes
    // straight to lying there instead of falling twice.
    graphic().gotoLabel(graphic().currentLabel() == Label::DIE_END ? Label::DEAD : Label::DIE);
}

void DeadBehaviour::step(double seconds, const PassedLabels& labels)
{
    switch (_step) {
    case Step::FreshlyDead: return freshlyDeadState(labels);
    case Step::DeadEnd: return deadEndState(seconds);
    case Step::FadeOut: return fadeOutDeadState(seconds);
    }
}

void DeadBehaviour::freshlyDeadState(const PassedLabels& labels)
{
    // Two labels in turn: the end of the fall starts the lying clip, and the end of that one
    // freezes the pose and opens the next stage.
    if (labels.contains(Label::DIE_END)) {
        graphic().gotoLabel(Label::DEAD);
    } else if (labels.contains(Label::DEAD_END)) {
        graphic().stopAtLabel(Label::DEAD_END);
        _step = Step::DeadEnd;
    }
}

void DeadBehaviour::deadEndState(double seconds)
{
    // Fighters on the player's side stay visible where they fell.
    if (!_character.isNPC())
        return;
    _fadeOutTimer += seconds;
    if (_fadeOutTimer > FADE_DELAY)
        _step = Step::FadeOut;
}

void DeadBehaviour::fadeOutDeadState(double seconds)
{
    // From full opacity the fade takes 3 seconds: a step of 0.03 takes away 0.01. The lower limit
    // of 0 lets the next step hide the graphic.
    if (graphic().alpha() > 0)
        graphic().setAlpha(std::max(graphic().alpha() - seconds / FADE_TIME, 0.0));
    else
        graphic().setVisible(false);
}

} // namespace tarrowind
