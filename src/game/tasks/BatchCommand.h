#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

/// Runs its tasks one after the other or all at once, and completes when they all have. A long operation
/// is a subclass that adds its tasks in `execute()` and then calls this one:
///
///     addTask(make<DispatchEventTask>(SceneTransferEvent(SceneTransferEvent::SCENE_BATTLE)));
///     addTask(make<WaitForEventTask>(SceneTransferCompleteEvent::TYPE));
///     addTask(make<ExecuteFunctionTask>(*this, [this] { _battleService->start(); }));
///     BatchCommand::execute();
class BatchCommand : public AsyncTask {
public:
    static constexpr bool SEQUENCE = true;
    static constexpr bool PARALLEL = false;

    explicit BatchCommand(bool isSequence, std::string description = "");

    void addTask(std::shared_ptr<Task> task) { _tasks.push_back(std::move(task)); }
    void execute() override;
    std::string getLabel() const override;

private:
    void run(Task& task);
    void onTaskComplete(AsyncTask& task);
    void advance();

    Inject<Injector> _injector{*this};
    std::vector<std::shared_ptr<Task>> _tasks;
    std::string _description;
    /// In a sequence the index of the running task; in parallel how many have completed.
    std::size_t _current = 0;
    bool _isSequence;
};

} // namespace tarrowind
