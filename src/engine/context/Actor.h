#pragma once

#include "engine/context/EventBus.h"
#include "engine/context/Injectable.h"

namespace tarrowind {

namespace detail {

template <class F, class Default>
struct MemberOf {
    using Class = Default;
};

template <class M, class C, class Default>
struct MemberOf<M C::*, Default> {
    using Class = C;
};

} // namespace detail

/// Whatever talks on the buses: the base of commands and mediators, and of models and services that do.
class Actor : public Object, public Injectable {
protected:
    /// Sends the event on its bus.
    void dispatch(const Event& event) const { busFor(event).dispatchEvent(event); }

    /// Listens on the event's bus for as long as this object lives, with a lambda or a member function.
    template <class E, class F>
    Connection addContextListener(EventType<E> type, F function)
    {
        return busFor<E>().addEventListener(type, ownerOf<F>(), std::move(function));
    }

    template <class E>
    void removeContextListener(EventType<E> type)
    {
        busFor<E>().removeEventListener(type, *this);
    }

    EventDispatcher& busFor(const Event& event) const
    {
        return dynamic_cast<const ViewEvent*>(&event) ? busFor<ViewEvent>() : busFor<Event>();
    }

    template <class E>
    EventDispatcher& busFor() const
    {
        if constexpr (std::is_base_of_v<ViewEvent, E>)
            return *_viewEventDispatcher;
        else
            return *_eventDispatcher;
    }

    /// This object, as the class that a member function belongs to.
    template <class F>
    auto& ownerOf()
    {
        return static_cast<typename detail::MemberOf<F, Actor>::Class&>(*this);
    }

private:
    Inject<EventBus> _eventDispatcher{*this};
    Inject<ViewEventBus> _viewEventDispatcher{*this};
};

} // namespace tarrowind
