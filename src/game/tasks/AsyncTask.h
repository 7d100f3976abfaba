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

    /// Ends every running task without telling anyone, and stops their timers, loads and replies. A task that waits for
    /// the reply to a request under way or queued that pays or spends on it is only cut off from whoever waited for it:
    /// the server applies the request whatever the game shows, so the task lives on to take the reply into the player,
    /// and then completes unheard. A reload's popup and a language change end tasks so.
    static void destroyAllTasks();
    /// The same for every task but these, which go on.
    static void destroyAllTasksBut(std::initializer_list<const AsyncTask*> survivors);

    /// Whether nobody waits for this task any more, since the tasks were ended while its reply was awaited: it takes
    /// the reply, and what it would go on to show is left to the reload.
    bool isCutOff() const { return _isCutOff; }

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

    /// Called as `destroyAllTasks` ends the task, unheard, before it is disposed: for what a reply has brought that
    /// only a later step would have added, and that nothing else will now.
    virtual void onEnded() {}

private:
    void postConstruct() final { onInit(); }
    void receive(const Event& event);

    Scope _waiting{*this};
    bool _isComplete = false;
    bool _isCutOff = false;
};

} // namespace tarrowind
