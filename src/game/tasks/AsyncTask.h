#pragma once

#include "game/tasks/Task.h"

#include <initializer_list>

namespace tarrowind {

/// A task that completes later. The context holds it from its injection until then. It cannot fail and
/// has no time-out: one that never completes holds its batch until `destroyAllTasks()`.
class AsyncTask : public Task {
public:
    Signal<AsyncTask&> complete;

    /// Completes the task; a second call does nothing. Overrides clean up and then call this one.
    virtual void dispatchCompleteSignal();
    bool isComplete() const { return _isComplete; }

    /// Ends every running task without telling anyone, and stops their timers, loads and replies.
    static void destroyAllTasks();
    /// The same for every task but these, which go on.
    static void destroyAllTasksBut(std::initializer_list<const AsyncTask*> survivors);

protected:
    /// Runs after injection. Overrides call this one.
    virtual void onInit();

    /// Completes the task on the first such event.
    template <class E>
    void waitForEvent(EventType<E> type)
    {
        busFor<E>().addEventListener(type, _waiting, [this](const E& event) { receive(event); });
    }

    /// The awaited event, just before the task completes.
    virtual void onEventReceived(const Event&) {}

private:
    void postConstruct() final { onInit(); }
    void receive(const Event& event);

    Scope _waiting{*this};
    bool _isComplete = false;
};

} // namespace tarrowind
