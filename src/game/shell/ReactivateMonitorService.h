#pragma once

#include "base/Numbers.h"
#include "base/Object.h"
#include "engine/context/Injectable.h"

namespace tarrowind {

class ClockManager;
class FacebookService;

/// Stops what costs power while the game is in the background, and has it reload after a long absence.
class ReactivateMonitorService : public Object, public Injectable {
public:
    void start();

    /// The popup is forbidden while the game loads.
    void allowReactivatePopup() { _allowReactivatePopup = true; }
    void disableReactivatePopup() { _allowReactivatePopup = false; }

private:
    void onDeactivated();
    void onActivated();

    Inject<FacebookService> _facebookService{*this};
    Inject<ClockManager> _clockManager{*this};
    double _whenDeactivated = NaN;
    bool _allowReactivatePopup = false;
};

} // namespace tarrowind
