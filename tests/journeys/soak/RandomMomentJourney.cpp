#include "base/Random.h"
#include "engine/animation/Scheduler.h"
#include "engine/ui/PopUpManager.h"
#include "game/core/GameMonitor.h"
#include "journeys/soak/Operations.h"
#include "journeys/soak/SoakSettings.h"
#include "journeys/soak/Walk.h"
#include "platform/Loop.h"
#include "support/driver/SessionSteps.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tarrowind {

namespace {

/// Walks the main road again and again, and breaks in at random moments.
class RandomMoments : public testing::Test {
protected:
    void breakIn(const std::string& what, const std::function<void(Driver&)>& blow)
    {
        const auto road = stepsToSoak();
        breakIn(
            what, blow, [&] { return std::vector<RoadStep>(road.begin(), road.end()); }, {}, 6);
    }

    /// The same over every operation whose name starts so, one after another, on an account ready for all of them.
    void breakInOnOperations(const std::string& what, const std::function<void(Driver&)>& blow,
                             const std::string& namePrefix = {})
    {
        const auto isChosen = [=](const Operation& operation) { return operation.step.name.starts_with(namePrefix); };
        const auto steps = [=] {
            std::vector<RoadStep> steps;
            std::optional<RoadStep> reset;
            // A day has one daily reward: the plain claim takes it. The reset wipes what the others did, so it comes
            // last.
            for (auto& operation : everyOperation()) {
                if (!isChosen(operation) || operation.step.name == "DailyRewardGamble")
                    continue;
                if (operation.step.name == "AccountReset")
                    reset = std::move(operation.step);
                else
                    steps.push_back(std::move(operation.step));
            }
            if (reset)
                steps.push_back(*reset);
            return steps;
        };
        // A walk over them all is long, so a short run breaks in once.
        breakIn(
            what, blow, steps,
            [=](Driver& game) {
                game.installAccount("mid");
                for (const auto& operation : everyOperation()) {
                    if (isChosen(operation) && operation.prepare)
                        operation.prepare(game);
                }
            },
            1);
    }

private:
    /// `steps` makes the steps anew for each walk, as a step may remember what it found at its start.
    void breakIn(const std::string& what, const std::function<void(Driver&)>& blow,
                 const std::function<std::vector<RoadStep>()>& steps, const std::function<void(Driver&)>& install,
                 int shortMoments)
    {
        const auto expectedLedger = ledgerAfter(steps(), install);
        for (int momentsLeft = soakSetting("SOAK_MOMENTS", shortMoments); momentsLeft > 0 && !HasFailure();) {
            Driver game;
            game.settings.seed = soakSeed();
            // Half of the walks begin with the download.
            if (_random.index(2) == 0)
                game.installArt();
            if (install)
                install(game);
            chooseMoment(game);
            std::string step;
            game.betweenTurns = [&] {
                if (momentsLeft == 0 || !isMomentDue(game))
                    return;
                --momentsLeft;
                const bool hasPopup = PopUpManager::instance().popUpCount() > 0;
                fmt::print("tally: 1 {} in {}{}, during {}\n", what, *GameMonitor::currentSceneName,
                           hasPopup ? ", popup" : "", step);
                throw Interruption{[&] {
                    blow(game);
                    chooseMoment(game);
                }};
            };

            walk(game, steps(), [&](const std::string& name) { step = name; });

            EXPECT_EQ(ledger(game), expectedLedger);
        }
    }

    /// A load or a reply takes no frames, but writes to the log. So a moment is a frame or a line, whichever is first.
    void chooseMoment(Driver& game)
    {
        constexpr std::size_t MOST_FRAMES = 3000;
        constexpr std::size_t MOST_LINES = 400;
        _dueFrame = game.frameCount() + static_cast<long>(_random.index(MOST_FRAMES));
        _dueLine = game.errors.log().size() + _random.index(MOST_LINES);
    }

    bool isMomentDue(Driver& game) const
    {
        return GameMonitor::currentSceneName &&
               (game.frameCount() >= _dueFrame || game.errors.log().size() >= _dueLine);
    }

    Random _random{static_cast<std::uint64_t>(soakSeed())};
    long _dueFrame = 0;
    std::size_t _dueLine = 0;
};

} // namespace

TEST_F(RandomMoments, ClosingTheWindowLeavesNothingBehind)
{
    // The one object that lives as long as the process.
    mainScheduler();
    freeReleased();
    const auto objects = liveObjectsByClass();
    breakIn("closings", [&](Driver& game) {
        countWinsLostWithTheReplyOnItsWay();
        game.quit();
        freeReleased();
        EXPECT_EQ(liveObjectsByClass(), objects);
        game.launch();
    });
}

TEST_F(RandomMoments, AForcedReloadLeadsBackIntoTheGame)
{
    breakIn("reloads", [](Driver& game) { forceReload(game); });
}

TEST_F(RandomMoments, ClosingInTheMiddleOfAnOperationLosesAndRepeatsNothing)
{
    breakInOnOperations("closings", [](Driver& game) {
        countWinsLostWithTheReplyOnItsWay();
        game.quit();
        game.launch();
    });
}

TEST_F(RandomMoments, AReloadInTheMiddleOfAnOperationLosesAndRepeatsNothing)
{
    breakInOnOperations("reloads", [](Driver& game) { forceReload(game); });
}

// The arena's operations come last in a walk over all of them, which the moments seldom reach.

TEST_F(RandomMoments, ClosingInTheMiddleOfAnArenaOperationLosesAndRepeatsNothing)
{
    breakInOnOperations(
        "closings",
        [](Driver& game) {
            countWinsLostWithTheReplyOnItsWay();
            game.quit();
            game.launch();
        },
        "PvP");
}

TEST_F(RandomMoments, AReloadInTheMiddleOfAnArenaOperationLosesAndRepeatsNothing)
{
    breakInOnOperations(
        "reloads", [](Driver& game) { forceReload(game); }, "PvP");
}

} // namespace tarrowind
