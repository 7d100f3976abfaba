#pragma once

#include "base/EventDispatcher.h"

namespace tarrowind {

/// Base of the events that travel on the views' bus. All others travel on the context's: an event's
/// class decides its bus, so a sender and a listener cannot miss each other.
struct ViewEvent : Event {
    using Event::Event;
};

/// The context's bus, on which the event-to-command map and the mediators listen.
class EventBus final : public EventDispatcher {};

/// The bus of the `ViewEvent`s.
class ViewEventBus final : public EventDispatcher {};

} // namespace tarrowind
