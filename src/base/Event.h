#pragma once

#include <string_view>

namespace tarrowind {

class EventDispatcher;

/// The text that tells one kind of event from another.
struct EventName {
    std::string_view name;

    friend constexpr bool operator==(const EventName&, const EventName&) = default;
};

/// An event's type constant, which also knows the class that listeners receive.
template <class E>
struct EventType : EventName {
    constexpr explicit EventType(std::string_view text) : EventName{text} {}
};

/// Base of all events. An event is a copyable value with its data in public fields:
///
///     struct ChestEvent : Event {
///         static constexpr EventType<ChestEvent> OPEN{"ChestEvent.OPEN"};
///
///         ChestEvent(EventType<ChestEvent> type, int gems) : Event(type, BUBBLES), gems(gems) {}
///
///         int gems;
///     };
class Event {
public:
    static constexpr bool BUBBLES = true;

    static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};
    static constexpr EventType<Event> CHANGE{"change"};
    static constexpr EventType<Event> CLOSE{"close"};
    static constexpr EventType<Event> COMPLETE{"complete"};

    explicit Event(EventName type, bool bubbles = false) : _type(type), _bubbles(bubbles) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    EventName type() const { return _type; }
    bool bubbles() const { return _bubbles; }

    /// Where the event was dispatched, and whose listeners are being called. Null outside a dispatch.
    EventDispatcher* target() const { return _route.target; }
    EventDispatcher* currentTarget() const { return _route.currentTarget; }

    /// Keeps the event from the parents.
    void stopPropagation() const { _route.stopped = true; }
    /// Keeps it from the remaining listeners too.
    void stopImmediatePropagation() const { _route.stopped = _route.stoppedImmediately = true; }

private:
    friend class EventDispatcher;

    struct Route {
        EventDispatcher* target = nullptr;
        EventDispatcher* currentTarget = nullptr;
        bool stopped = false;
        bool stoppedImmediately = false;
    };

    EventName _type;
    bool _bubbles;
    mutable Route _route;
};

} // namespace tarrowind
