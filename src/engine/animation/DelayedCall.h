#pragma once

#include "base/Callback.h"
#include "base/Object.h"
#include "engine/animation/Animatable.h"

namespace tarrowind {

/// Calls a function once, after it has been given enough time. Disposing it withdraws the call.
class DelayedCall final : public Object, public Animatable {
public:
    DelayedCall(double delay, Callback<> callback) : _timeLeft(delay), _callback(std::move(callback)) {}

    bool isPending() const { return static_cast<bool>(_callback); }

    void advanceTime(double seconds) override;

private:
    void onDispose() override { _callback = {}; }

    double _timeLeft;
    Callback<> _callback;
};

} // namespace tarrowind
