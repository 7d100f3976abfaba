#pragma once

#include "engine/animation/DelayedCall.h"
#include "engine/animation/Tween.h"

#include <concepts>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tarrowind {

/// Advances tweens, delayed calls and other animatables, itself being one. Times are seconds.
///
///     mainScheduler().tween(*_icon, 0.3, {.alpha = 0, .delay = 0.1, .onComplete = {*this, [this] { close(); }}});
///     mainScheduler().delayCall(*this, 2, [this] { showHint(); });
///
/// Anything may be added or removed during an advance; what is added waits for the next one.
class Scheduler final : public Object, public Animatable {
public:
    std::shared_ptr<Tween> tween(Object& target, double duration, TweenOptions options);
    /// Without completing them.
    void removeTweens(const Object& target);
    bool containsTweens(const Object& target) const;

    template <class T, class F>
    std::shared_ptr<DelayedCall> delayCall(T& owner, double delay, F function)
    {
        return delayCall(delay, Callback<>{owner, std::move(function)});
    }

    std::shared_ptr<DelayedCall> delayCall(double delay, Callback<> callback);

    /// Advances the object until it is removed, disposed or released. Adding it again changes nothing.
    template <std::derived_from<Animatable> T>
    void add(T& animatable)
    {
        add(animatable, animatable);
    }

    void remove(const Animatable& animatable);
    bool contains(const Animatable& animatable) const;
    /// Removes everything, completing nothing.
    void purge();

    /// One entry that throws does not hold up the rest: the first error is thrown when all have had their time.
    void advanceTime(double seconds) override;

private:
    struct Entry {
        /// Null once removed.
        Animatable* animatable = nullptr;
        std::weak_ptr<Object> object{};
        /// What nobody else need keep.
        std::shared_ptr<Tween> tween{};
        std::shared_ptr<DelayedCall> call{};

        bool isLive() const;
    };

    void add(Object& object, Animatable& animatable);
    /// Takes an entry's tween out of the index, as the entry goes.
    void unindex(const Entry& entry);
    void onDispose() override { purge(); }

    /// In the order of their adding, which is the order in which they advance.
    std::vector<Entry> _entries;
    /// The tweens of the entries by the target that they were made for, so that a target's are found without a
    /// walk of every entry. A target may be gone and its address taken again: `Tween::target()` tells them apart.
    std::unordered_map<const Object*, std::vector<Tween*>> _tweensByTarget;
    bool _isAdvancing = false;
};

/// The scheduler that the display's frames advance.
Scheduler& mainScheduler();

} // namespace tarrowind
