#pragma once

#include "support/driver/Driver.h"

#include <string>

namespace tarrowind {

class TutorialStep;

/// Waits until the running tutorial shows that step, and hands it back.
TutorialStep& waitForStep(Driver& game, const std::string& stepId);
/// Waits until the step is done, or the tutorial is gone.
void waitUntilStepGone(Driver& game, const std::string& stepId);
/// A tap in the middle of the screen, once the step takes it: what a dialogue or a tap-anywhere step waits for.
void tapAnywhere(Driver& game, const std::string& stepId);
/// The player's onboarding tokens.
bool hasFinished(Driver& game, const std::string& tutorialKey);

} // namespace tarrowind
