/*
 * Brings a fighter back to its home position in three stages: getting ready, running, and braking
 * while the stopping clip plays. Labels passed in the animation end the first stage, and the
 * remaining distance ends the other two. Arrival snaps the fighter to the exact place and makes it
 * idle.
 */
#include "game/features/battle/behaviours/GoHomeBehaviour.h"

namespace tarrowind {

void GoHomeBehaviour::onEnterState()
{
    // A fighter that is already there skips the run, which would otherwise play for a few pixels.
    if (distance(_character.currentPosition(), _character.homePosition) < HOME_DISTANCE) {
        arriveHome();
        return;
    }
    graphic().gotoLabel(Label::READY_TO_RUN);
    _step = Step::StartToRun;
}

void GoHomeBehaviour::step(double seconds, const PassedLabels& labels)
{
    const Point home = _character.homePosition;
    graphic().setDirection(home.x < graphic().x() ? CharacterGraphic::LEFT : CharacterGraphic::RIGHT);

    switch (_step) {
    case Step::StartToRun:
        if (labels.contains(Label::READY_TO_RUN_END)) {
            graphic().gotoLabel(Label::RUN);
            _step = Step::RunToHome;
        }
        break;
    case Step::RunToHome:
        loopClip(labels, Label::RUN, Label::RUN_END);
        // Braking starts within 150 of home, but the fighter keeps moving in RunEnd until it is
        // within 10.
        if (_character.headTo(seconds, home) < BRAKING_DISTANCE) {
            graphic().gotoLabel(Label::RUN_TO_IDLE);
            _step = Step::RunEnd;
        }
        break;
    case Step::RunEnd:
        holdAt(labels, Label::RUN_TO_IDLE_END);
        if (_character.headTo(seconds, home) < HOME_DISTANCE) {
            _character.logAction("returned home");
            arriveHome();
        }
        break;
    }
}

} // namespace tarrowind
