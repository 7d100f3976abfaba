/*
 * A global list holds each async task from injection until completion. Completing a task, directly
 * or on an awaited event, takes it off the list before its listeners hear of it. Ending all tasks
 * sorts the list first, then silences the tasks, and only then cleans up and disposes those that
 * need not stay for a reply.
 */
#include "game/tasks/AsyncTask.h"

#include "base/TypeName.h"
#include "game/core/Debug.h"
#include "game/core/Globals.h"
#include "game/rpc/RequestManager.h"

#include <algorithm>

namespace tarrowind {

namespace {

struct RunningTasks {
    std::vector<std::shared_ptr<AsyncTask>> tasks;
};

} // namespace

void AsyncTask::onInit()
{
    detain();
    global<RunningTasks>().tasks.push_back(shared(*this));
}

void AsyncTask::dispatchCompleteSignal()
{
    // The flag is set before anything else, so a call from within a listener returns here.
    if (std::exchange(_isComplete, true))
        return;
    std::erase_if(global<RunningTasks>().tasks, [this](const auto& task) { return task.get() == this; });
    _waiting.reset();
    release();
    complete.dispatch(*this);
}

void AsyncTask::destroyAllTasks()
{
    destroyAllTasksBut({});
}

void AsyncTask::destroyAllTasksBut(std::initializer_list<const AsyncTask*> survivors)
{
    const auto* requests = RequestManager::getInstance();
    const auto awaited = requests ? requests->ownersOfAwaitedReplies() : std::vector<const Owner*>{};
    auto& running = global<RunningTasks>().tasks;
    std::vector<std::shared_ptr<AsyncTask>> tasks;
    std::vector<std::shared_ptr<AsyncTask>> cutOff;
    // Tasks move to a local list first, because completing one erases it from `running`, which
    // must not happen during this pass.
    std::erase_if(running, [&](const auto& task) {
        if (std::ranges::find(survivors, task.get()) != survivors.end())
            return false;
        if (std::ranges::find(awaited, static_cast<const Owner*>(task.get())) != awaited.end()) {
            cutOff.push_back(task);
            return false;
        }
        tasks.push_back(task);
        return true;
    });
    // All are silenced before any cleans up, since one task's clean-up may complete another.
    for (const auto& task : cutOff) {
        task->complete.removeAll();
        task->_isCutOff = true;
    }
    for (const auto& task : tasks)
        task->complete.removeAll();
    for (const auto& task : tasks) {
        // An earlier task's clean-up may have completed this one already; it then only needs
        // disposal.
        if (!task->isComplete()) {
            task->onEnded();
            task->dispatchCompleteSignal();
        }
        task->dispose();
    }
}

void AsyncTask::receive(const Event& event)
{
    Debug::log(getLabel() + ": " + typeName(typeid(event)) + " received.");
    // Stops listening before the handler runs, so a further event sent from it is not taken as
    // well.
    _waiting.reset();
    onEventReceived(event);
    dispatchCompleteSignal();
}

} // namespace tarrowind
