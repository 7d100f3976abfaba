#pragma once

#include "support/driver/Driver.h"

#include <functional>
#include <string>

namespace tarrowind {

class TutorialStep;

/// Waits until the running tutorial shows that step, and hands it back.
TutorialStep& waitForStep(Driver& game, const std::string& stepId);
/// Waits until the step is done, or the tutorial is gone.
void waitUntilStepGone(Driver& game, const std::string& stepId);
/// A tap in the middle of the screen, once the step takes it: what a dialogue or a tap-anywhere step waits for.
void tapAnywhere(Driver& game, const std::string& stepId);
/// A tap on the middle of the step's focus, once it has shown.
void tapFocus(Driver& game, const std::string& stepId);
/// Taps what the step shows above its dim, or else the middle of its focus. `look` runs once the step has shown.
void tapStep(Driver& game, const std::string& stepId, const std::function<void()>& look = {});

/// What a step is called, for a look at it.
using StepLook = std::function<void(const std::string& stepId)>;
/// A new player from the first start on the map to the first battle's cooldown bar, looking at each step.
void reachTheFirstBattle(Driver& game, const StepLook& look = {});

/// The player's onboarding tokens.
bool hasFinished(Driver& game, const std::string& tutorialKey);

} // namespace tarrowind
