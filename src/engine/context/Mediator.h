#pragma once

#include "engine/context/Actor.h"

namespace tarrowind {

/// The part of a mediator that does not depend on its view's class.
class MediatorBase : public Actor {
protected:
    /// Once, when the view has arrived on the stage and the fields are injected; then `postInitialize()`.
    virtual void initialize() {}
    virtual void postInitialize() {}
    /// Once, when the view leaves. All of the mediator's callbacks stop by themselves.
    virtual void destroy() {}

    /// Listens to the view, and to what bubbles through it, with a lambda or a member function.
    template <class E, class F>
    Connection addViewListener(EventType<E> type, F function)
    {
        return _view->addEventListener(type, ownerOf<F>(), std::move(function));
    }

    void removeViewListener(EventName type) { _view->removeEventListener(type, *this); }

    /// Passes the view's events of this type on to their bus.
    template <class E>
    void relay(EventType<E> type)
    {
        addViewListener(type, [this](const E& event) { dispatch(event); });
    }

    EventDispatcher& viewObject() const { return *_view; }

private:
    friend class MediatorMap;

    EventDispatcher* _view = nullptr;
};

/// Stands between one view of class `V` and the context, for as long as the view is on the stage.
template <class V>
class Mediator : public MediatorBase {
public:
    using View = V;

protected:
    V& view() const { return static_cast<V&>(viewObject()); }
};

} // namespace tarrowind
