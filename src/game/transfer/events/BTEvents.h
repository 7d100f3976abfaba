/*
 * Pairs kinds of transfer news with a struct for the payload and a typed constant that names the
 * event. A concrete event hands its own constant to the `Event` base on construction, so whoever
 * creates one cannot give it another type. The events that carry only a text share a base without
 * a constant, which takes the type from the derived struct.
 */
#pragma once

#include "base/Event.h"

#include <memory>
#include <string>
#include <vector>

/// What the background-transfer bridge announces.
namespace tarrowind {

// Declared only, as a vector of shared pointers needs no more here; code that looks into a task
// must include its definition.
class BTDownloadTask;

struct BTSessionInitializedEvent : Event {
    static constexpr EventType<BTSessionInitializedEvent> INITIALIZED{"initialized"};

    // Leaves `runningTasks` empty: whoever creates the event adds them afterwards.
    explicit BTSessionInitializedEvent(std::string sessionID) : Event(INITIALIZED), sessionID(std::move(sessionID)) {}

    std::string sessionID;
    /// Downloads that an earlier run of the game started.
    std::vector<std::shared_ptr<BTDownloadTask>> runningTasks;
};

struct BTUnzipProgressEvent : Event {
    static constexpr EventType<BTUnzipProgressEvent> TYPE{"BTUnzipProgressEvent"};

    explicit BTUnzipProgressEvent(int progress) : Event(TYPE), progress(progress) {}

    /// On the service's own scale.
    int progress;
};

struct BTUnzipCompletedEvent : Event {
    static constexpr EventType<BTUnzipCompletedEvent> TYPE{"BTUnzipCompletedEvent"};

    BTUnzipCompletedEvent() : Event(TYPE) {}
};

/// The base of the events that carry a text.
struct BTMessageEvent : Event {
    BTMessageEvent(EventName type, std::string message) : Event(type), message(std::move(message)) {}

    std::string message;
};

struct BTUnzipErrorEvent : BTMessageEvent {
    static constexpr EventType<BTUnzipErrorEvent> TYPE{"BTUnzipErrorEvent"};

    explicit BTUnzipErrorEvent(std::string text) : BTMessageEvent(TYPE, std::move(text)) {}
};

struct BTDebugEvent : BTMessageEvent {
    static constexpr EventType<BTDebugEvent> TYPE{"BTDebugEvent"};

    explicit BTDebugEvent(std::string text) : BTMessageEvent(TYPE, std::move(text)) {}
};

struct BTErrorEvent : BTMessageEvent {
    static constexpr EventType<BTErrorEvent> TYPE{"BTErrorEvent"};

    explicit BTErrorEvent(std::string text) : BTMessageEvent(TYPE, std::move(text)) {}
};

} // namespace tarrowind
