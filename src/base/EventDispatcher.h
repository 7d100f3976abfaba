#pragma once

#include "base/Event.h"
#include "base/Object.h"
#include "base/Signal.h"

#include <vector>

namespace tarrowind {

namespace detail {

/// Passes on only the events of class `E`: two classes may share a type text.
template <class E, class F>
struct EventFilter {
    F function;

    void operator()(const Event& event)
    {
        if (const auto* typed = dynamic_cast<const E*>(&event))
            callWithWanted(function, *typed);
    }
};

template <class E, class T, class F>
std::shared_ptr<Binding> bindEventListener(T& owner, F function)
{
    using Filter = EventFilter<E, decltype(asFunction(owner, std::move(function)))>;
    return Binding::of<Event>(owner, Filter{asFunction(owner, std::move(function))});
}

} // namespace detail

/// Sends events to listeners by type, under the same rules as `Signal`:
///
///     view.addEventListener(ChestEvent::OPEN, *this, [this](const ChestEvent& event) { ... });
///     dispatchEvent(ChestEvent(ChestEvent::OPEN, 5));
class EventDispatcher : public Object {
public:
    template <class E, class T, class F>
    Connection addEventListener(EventType<E> type, T& owner, F function)
    {
        return listenersOf(type).add(detail::bindEventListener<E>(owner, std::move(function)), false);
    }

    template <class E, class T, class F>
    Connection addEventListenerOnce(EventType<E> type, T& owner, F function)
    {
        return listenersOf(type).add(detail::bindEventListener<E>(owner, std::move(function)), true);
    }

    /// Removes all of the owner's listeners for the type.
    void removeEventListener(EventName type, const Owner& owner);

    /// Removes one member function of the owner.
    template <class E, class T, class M>
    void removeEventListener(EventType<E> type, T& owner, M method)
    {
        listenersOf(type).remove(*detail::bindEventListener<E>(owner, method));
    }

    void removeEventListeners(EventName type);
    void removeEventListeners();
    bool hasEventListener(EventName type) const;

    /// A listener may pass the event that it was given to another dispatcher; the first route then goes on.
    void dispatchEvent(const Event& event);

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

    void onDispose() override;

private:
    struct Entry {
        EventName type;
        detail::ListenerList listeners;
    };

    detail::ListenerList& listenersOf(EventName type);
    const detail::ListenerList* find(EventName type) const;
    void notify(const Event& event);

    std::vector<Entry> _entries;
};

} // namespace tarrowind
