#pragma once

#include "base/Callback.h"
#include "base/Object.h"
#include "engine/animation/Animatable.h"
#include "engine/animation/Easing.h"

#include <functional>
#include <optional>
#include <vector>

namespace tarrowind {

/// A number to animate that `TweenOptions` has no field for. Its functions run only while the target lives.
struct TweenProperty {
    /// `{_shownCoins, 500}`, for a field of the target.
    TweenProperty(double& field, double endValue);

    /// `{*_glow, &BlurFilter::blur, &BlurFilter::setBlur, 4}`, for the target or something that it owns.
    template <class T, class Getter, class Setter>
    TweenProperty(T& object, Getter getter, Setter setter, double endValue)
        : get([&object, getter] { return (object.*getter)(); }),
          set([&object, setter](double value) { (object.*setter)(value); }), endValue(endValue)
    {
    }

    TweenProperty(std::function<double()> get, std::function<void(double)> set, double endValue);

    std::function<double()> get;
    std::function<void(double)> set;
    double endValue;
};

/// Where a tween goes, and how. Name the fields in this order.
struct TweenOptions {
    /// The `repeatCount` of a tween that never ends.
    static constexpr int ENDLESS = 0;

    // End values for a display object. `scale` is both axes.
    std::optional<double> x{};
    std::optional<double> y{};
    std::optional<double> width{};
    std::optional<double> height{};
    std::optional<double> scale{};
    std::optional<double> scaleX{};
    std::optional<double> scaleY{};
    std::optional<double> rotation{};
    std::optional<double> alpha{};
    std::vector<TweenProperty> properties{};

    /// Seconds before the first run.
    double delay = 0;
    Easing easing = Easing::Linear;
    /// Runs in all.
    int repeatCount = 1;
    /// Seconds between runs.
    double repeatDelay = 0;
    /// Every second run goes backwards.
    bool reverse = false;

    Callback<> onStart{};
    /// After the values were set, with the eased progress from 0 to 1.
    Callback<double> onUpdate{};
    Callback<> onComplete{};
};

/// Moves numbers of a target from the values that they have when the delay ends. It does not keep its
/// target alive: when that is disposed or released, the tween ends without completing.
class Tween final : public Object, public Animatable {
public:
    Tween(Object& target, double duration, TweenOptions options);

    /// Null once the target is gone.
    const Object* target() const { return _whileTargetLives.isAlive() ? _target : nullptr; }
    /// Where the target was, also once it is gone: a key to find the tween by, never to be followed.
    const Object* madeFor() const { return _target; }
    /// False once it has completed, was disposed or has lost its target.
    bool isRunning() const { return !_isComplete && isAlive() && target(); }

    void advanceTime(double seconds) override;

private:
    void addDisplayProperties(Object& target);
    void start();
    void apply(double ratio);
    void finishRun();

    const Object* _target;
    Scope _whileTargetLives;
    double _duration;
    TweenOptions _options;
    std::vector<double> _startValues;
    /// Into the present run; negative while waiting for it.
    double _time;
    long _finishedRuns = 0;
    bool _hasStarted = false;
    bool _isComplete = false;
};

} // namespace tarrowind
