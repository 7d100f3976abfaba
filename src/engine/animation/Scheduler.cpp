/*
 * Shares frame time out among tweens and delayed calls, which the list keeps alive, and added
 * objects, which it holds weakly. An advance walks `_entries`, while `_tweensByTarget` is a second
 * way to the same tweens, so whatever takes a tween out of the list must take it out of the index
 * too. Entries that die during an advance keep their places and are swept out when the walk is
 * over.
 */
#include "engine/animation/Scheduler.h"

#include <algorithm>
#include <exception>

namespace tarrowind {

// The weak pointer is locked before `animatable` may be followed, since that would dangle once an
// added object is released.
bool Scheduler::Entry::isLive() const
{
    if (!animatable)
        return false;
    if (tween)
        return tween->isRunning();
    if (call)
        return call->isPending();
    const auto alive = object.lock();
    return alive && alive->isAlive();
}

std::shared_ptr<Tween> Scheduler::tween(Object& target, double duration, TweenOptions options)
{
    auto tween = make<Tween>(target, duration, std::move(options));
    _entries.push_back({.animatable = tween.get(), .tween = tween});
    _tweensByTarget[&target].push_back(tween.get());
    return tween;
}

// Looks under `madeFor()`, as `target()` is null for a tween that ends because its target is gone.
// A key without tweens goes too, so dead addresses do not pile up.
void Scheduler::unindex(const Entry& entry)
{
    if (!entry.tween)
        return;
    const auto found = _tweensByTarget.find(entry.tween->madeFor());
    if (found == _tweensByTarget.end())
        return;
    std::erase(found->second, entry.tween.get());
    if (found->second.empty())
        _tweensByTarget.erase(found);
}

void Scheduler::removeTweens(const Object& target)
{
    const auto found = _tweensByTarget.find(&target);
    if (found == _tweensByTarget.end())
        return;
    // Disposing runs no callback, so the list stays as it is while it is walked.
    for (Tween* tween : found->second) {
        if (tween->target() == &target)
            tween->dispose();
    }
}

bool Scheduler::containsTweens(const Object& target) const
{
    const auto found = _tweensByTarget.find(&target);
    return found != _tweensByTarget.end() && std::ranges::any_of(found->second, [&](const Tween* tween) {
               return tween->target() == &target && tween->isRunning();
           });
}

std::shared_ptr<DelayedCall> Scheduler::delayCall(double delay, Callback<> callback)
{
    auto call = make<DelayedCall>(delay, std::move(callback));
    _entries.push_back({.animatable = call.get(), .call = call});
    return call;
}

void Scheduler::add(Object& object, Animatable& animatable)
{
    // A dead entry does not count, so a new object at a released one's address is still taken in.
    if (!contains(animatable))
        _entries.push_back({.animatable = &animatable, .object = weak(object)});
}

void Scheduler::remove(const Animatable& animatable)
{
    for (auto& entry : _entries) {
        if (entry.animatable == &animatable) {
            // This needs the entry's tween, so it comes before the blanking. The blank itself is
            // dropped by the sweep of an advance.
            unindex(entry);
            entry = {};
        }
    }
}

bool Scheduler::contains(const Animatable& animatable) const
{
    return std::ranges::any_of(_entries,
                               [&](const Entry& entry) { return entry.animatable == &animatable && entry.isLive(); });
}

void Scheduler::purge()
{
    for (const auto& entry : _entries) {
        if (entry.tween)
            entry.tween->dispose();
        if (entry.call)
            entry.call->dispose();
    }
    // An advance under way walks the list by position, so the places stay until it is over.
    _entries.assign(_isAdvancing ? _entries.size() : 0, Entry{});
    _tweensByTarget.clear();
}

void Scheduler::advanceTime(double seconds)
{
    if (_isAdvancing)
        return;

    _isAdvancing = true;
    std::exception_ptr firstError;
    // By index, up to the count at the start: a callback may append entries, which can move the
    // vector's storage under an iterator.
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
        try {
            if (_entries[i].isLive())
                _entries[i].animatable->advanceTime(seconds);
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    _isAdvancing = false;

    // The sweep comes before the rethrow, so dead entries go even when one of them threw.
    std::erase_if(_entries, [this](const Entry& entry) {
        if (entry.isLive())
            return false;
        unindex(entry);
        return true;
    });
    if (firstError)
        std::rethrow_exception(firstError);
}

Scheduler& mainScheduler()
{
    // Never destroyed: objects that end with the program may still take their tweens off it.
    static const auto& scheduler = *new std::shared_ptr<Scheduler>(make<Scheduler>());
    return *scheduler;
}

} // namespace tarrowind
