/*
 * Keeps one listener list per event type and delivers an event to its own dispatcher first, then
 * to the ancestors if it bubbles. `dispatchEvent` sets up the event's mutable route and `notify`
 * moves it along. Listeners stop it through flags in that same route.
 */
#include "base/EventDispatcher.h"

#include <utility>

namespace tarrowind {

void EventDispatcher::removeEventListener(EventName type, const Owner& owner)
{
    listenersOf(type).remove(owner);
}

void EventDispatcher::removeEventListeners(EventName type)
{
    listenersOf(type).clear();
}

void EventDispatcher::removeEventListeners()
{
    _entries.clear();
}

bool EventDispatcher::hasEventListener(EventName type) const
{
    const auto* listeners = find(type);
    return listeners && listeners->size() > 0;
}

void EventDispatcher::dispatchEvent(const Event& event)
{
    // Runs even when a listener throws. An event passed on by its own listener starts with clear
    // flags, then gets its outer target and flags back.
    struct RouteGuard {
        const Event& event;
        Event::Route outer;
        ~RouteGuard() { event._route = outer; }
    } guard{event, std::exchange(event._route, {.target = this})};

    // The chain is fixed first: listeners may move or remove the views on it.
    std::vector<EventDispatcher*> ancestors;
    if (event.bubbles()) {
        for (auto* ancestor = bubbleParent(); ancestor; ancestor = ancestor->bubbleParent())
            ancestors.push_back(ancestor);
    }

    notify(event);
    for (auto* ancestor : ancestors) {
        if (event._route.stopped)
            break;
        ancestor->notify(event);
    }
}

void EventDispatcher::onDispose()
{
    removeEventListeners();
}

detail::ListenerList& EventDispatcher::listenersOf(EventName type)
{
    for (auto& entry : _entries) {
        if (entry.type == type)
            return entry.listeners;
    }
    // Entries stay when their listeners go, so `hasEventListener` must look at the size. A new
    // entry may move the others, which ends earlier references.
    return _entries.emplace_back(Entry{.type = type}).listeners;
}

const detail::ListenerList* EventDispatcher::find(EventName type) const
{
    for (const auto& entry : _entries) {
        if (entry.type == type)
            return &entry.listeners;
    }
    return nullptr;
}

void EventDispatcher::notify(const Event& event)
{
    const auto* list = find(event.type());
    // A listener may add a type and so move `_entries`; `list` is not touched once the calls
    // begin.
    const auto listeners = list ? list->snapshot() : nullptr;
    if (!listeners)
        return;

    event._route.currentTarget = this;
    for (const auto& listener : *listeners) {
        detail::ListenerList::call<Event>(listener, event);
        if (event._route.stoppedImmediately)
            return;
    }
}

} // namespace tarrowind
