/*
 * Drives its tasks with one counter. Each finished task leads to `advance()`, synchronous ones
 * right after `execute()` and async ones through their signal; that completes the batch or, in a
 * sequence, starts the next task.
 */
#include "game/tasks/BatchCommand.h"

#include "engine/context/Injector.h"
#include "game/core/Debug.h"

#include <fmt/format.h>

namespace tarrowind {

BatchCommand::BatchCommand(bool isSequence, std::string description)
    : _description(std::move(description)), _isSequence(isSequence)
{
}

void BatchCommand::execute()
{
    if (_tasks.empty()) {
        Debug::logError(getLabel() + ": has 0 tasks!");
        // An empty batch still completes, so whoever waits for it goes on.
        dispatchCompleteSignal();
        return;
    }
    const std::size_t startedAtOnce = _isSequence ? 1 : _tasks.size();
    // A task may end the batch while it runs, and the rest are then not started.
    for (std::size_t i = 0; i < startedAtOnce && !isComplete(); ++i)
        run(*_tasks[i]);
}

std::string BatchCommand::getLabel() const
{
    return fmt::format("{} ({} {} tasks)", _description.empty() ? Task::getLabel() : _description, _tasks.size(),
                       _isSequence ? "sequential" : "parallel");
}

void BatchCommand::run(Task& task)
{
    _injector->injectInto(task);
    auto* async = dynamic_cast<AsyncTask*>(&task);
    const auto number = _isSequence ? fmt::format("{} ", _current + 1) : "";
    Debug::log(fmt::format("{}: Executing Task {}{}{}", getLabel(), number, task.getLabel(), async ? " (async)" : ""));

    // Must precede `execute()`, since an async task may complete within it and the signal would be
    // missed.
    if (async)
        async->complete.addOnce(*this, &BatchCommand::onTaskComplete);
    task.execute();
    if (!async)
        advance();
}

void BatchCommand::onTaskComplete(AsyncTask& task)
{
    // The counter rises only in `advance()`, hence the added one.
    Debug::log(
        fmt::format("{}: async task {} complete. Total complete: {}", getLabel(), task.getLabel(), _current + 1));
    advance();
}

void BatchCommand::advance()
{
    // The step that has just run may have ended this batch.
    if (isComplete())
        return;
    // With three tasks the counter goes to 1, 2 and 3, and the third step completes the batch. In
    // a sequence, 1 and 2 are also the indices of the tasks to run next.
    if (++_current >= _tasks.size()) {
        Debug::log(getLabel() + ": All complete.");
        dispatchCompleteSignal();
    } else if (_isSequence) {
        run(*_tasks[_current]);
    }
}

} // namespace tarrowind
