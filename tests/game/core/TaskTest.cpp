/*
 * Runs task batches through the fixture's injector, event bus and simulated loop, and checks which
 * steps get done and in what order. Steps made by note() append to the shared steps vector, so
 * that vector is the record the tests compare. Time moves on in runFor(), and a scene switch is
 * announced by endSceneSwitch(), so a test decides when a waiting task may go on.
 */
#include "engine/context/EventBus.h"
#include "engine/context/Injector.h"
#include "game/events/SceneTransferCompleteEvent.h"
#include "game/tasks/BatchCommand.h"
#include "game/tasks/GenericTasks.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace tarrowind {
namespace {

using testing::ElementsAre;

struct Tasks : testing::Test, GameFixture, Owner {
    std::shared_ptr<Task> note(std::string step)
    {
        return make<ExecuteFunctionTask>(*this, [this, step] { steps.push_back(step); });
    }

    static std::shared_ptr<BatchCommand> batch(bool isSequence, const std::vector<std::shared_ptr<Task>>& tasks)
    {
        auto result = make<BatchCommand>(isSequence);
        for (const auto& task : tasks)
            result->addTask(task);
        return result;
    }

    // Injection has to come before execute(), since a task may need its injected members as soon
    // as it starts.
    void run(const std::shared_ptr<Task>& task)
    {
        context->injector().injectInto(*task);
        task->execute();
    }

    void endSceneSwitch() { context->viewEventBus().dispatchEvent(SceneTransferCompleteEvent({}, "BATTLE")); }

    std::vector<std::string> steps;
};

TEST_F(Tasks, NestedBatchesRunInOrderAndLeaveNothingBehind)
{
    endSceneSwitch();
    const auto before = liveObjectCount();
    run(batch(
        BatchCommand::SEQUENCE,
        {note("first"),
         batch(BatchCommand::PARALLEL, {batch(BatchCommand::SEQUENCE, {make<WaitTask>(500), note("slow")}),
                                        batch(BatchCommand::SEQUENCE, {make<WaitOneFrameAsyncTask>(), note("quick")})}),
         make<WaitForEventTask>(SceneTransferCompleteEvent::TYPE), note("last")}));
    EXPECT_THAT(steps, ElementsAre("first"));

    // The parallel batch is still running, so the event wait has not begun and this event must not
    // count for it. The 600 ms then outlast the 500 ms timer, which ends after the one-frame wait;
    // hence "quick" before "slow".
    endSceneSwitch();
    loop().runFor(600);
    EXPECT_THAT(steps, ElementsAre("first", "quick", "slow"));
    // The first event ends the wait and lets "last" run; the second must not run it again.
    endSceneSwitch();
    endSceneSwitch();

    EXPECT_THAT(steps, ElementsAre("first", "quick", "slow", "last"));
    EXPECT_EQ(errors.log().back(), "BatchCommand (4 sequential tasks): All complete.");
    // The count is compared after released objects are freed, so a higher figure means that
    // something still holds a task.
    freeReleased();
    EXPECT_EQ(liveObjectCount(), before);
}

TEST_F(Tasks, DestroyingAllTasksMakesLateTimersAndEventsHarmless)
{
    run(batch(BatchCommand::SEQUENCE, {make<WaitTask>(100), note("after the timer")}));
    run(batch(BatchCommand::SEQUENCE,
              {make<WaitForEventTask>(SceneTransferCompleteEvent::TYPE), note("after the event")}));
    // The destroying step sits inside a nested batch, once sequential and once parallel, so the
    // batches are ended while they are in the middle of running their children. Neither the
    // sibling nor the outer batch's next step may follow.
    for (const bool isSequence : {true, false}) {
        const auto destroy = make<ExecuteFunctionTask>(*this, [] { AsyncTask::destroyAllTasks(); });
        run(batch(BatchCommand::SEQUENCE, {batch(isSequence, {destroy, note("inner")}), note("outer")}));
    }

    loop().runFor(200);
    endSceneSwitch();

    EXPECT_THAT(steps, ElementsAre());
}

TEST_F(Tasks, DestroyingAllButSomeTasksLetsThoseGoOnToTheirEnd)
{
    run(batch(BatchCommand::SEQUENCE, {make<WaitTask>(100), note("beside, after the timer")}));
    // The survivor ends the others from one of its own steps, and then waits for what comes next.
    const auto survivor = batch(BatchCommand::SEQUENCE, {});
    // The lambda captures the batch by reference: a shared pointer held in it would have the
    // batch's own step own the batch.
    survivor->addTask(make<ExecuteFunctionTask>(*this, [&] { AsyncTask::destroyAllTasksBut({survivor.get()}); }));
    survivor->addTask(make<WaitForEventTask>(SceneTransferCompleteEvent::TYPE));
    survivor->addTask(note("survivor, after the event"));
    run(survivor);

    loop().runFor(200);
    endSceneSwitch();

    EXPECT_THAT(steps, ElementsAre("survivor, after the event"));
    EXPECT_TRUE(survivor->isComplete());
}

TEST_F(Tasks, AnEmptyBatchIsReportedAndCompletes)
{
    errors.expect("BatchCommand (0 parallel tasks): has 0 tasks!");
    run(batch(BatchCommand::SEQUENCE, {batch(BatchCommand::PARALLEL, {}), note("next")}));
    EXPECT_THAT(steps, ElementsAre("next"));
}

} // namespace
} // namespace tarrowind
