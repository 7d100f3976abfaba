#pragma once

#include "game/features/battle/stateMachine/State.h"

#include <optional>
#include <vector>

namespace tarrowind {

/// A fighter's present state and every state that it has been in.
class StackStateMachine {
public:
    std::optional<State> currentState() const { return _currentState; }
    bool isInState(State state) const { return _currentState == state; }
    /// The oldest first.
    const std::vector<State>& stateHistory() const { return _stateHistory; }

    void setState(State state)
    {
        _currentState = state;
        _stateHistory.push_back(state);
    }

    /// The next state is entered in full, even if it is the same one.
    void clearCurrentState() { _currentState.reset(); }

private:
    std::optional<State> _currentState;
    std::vector<State> _stateHistory;
};

} // namespace tarrowind
