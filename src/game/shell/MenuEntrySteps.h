#pragma once

#include <functional>
#include <map>
#include <vector>

namespace tarrowind {

class BatchCommand;
struct SceneTransferEvent;

/// The moments of the menu-entry sequence at which features add their tasks, in the order in which they run.
enum class MenuEntryStep {
    LevelUp,
    LocationReveal,
    News,
    DailyReward,
    AppRating,
    LeaderBoardWin,
};

/// What each feature shows on the way into the game menu, by moment. A feature adds its tasks to the running
/// sequence, so that they wait for one another.
struct MenuEntrySteps {
    using Adder = std::function<void(BatchCommand& sequence, const SceneTransferEvent& arrival)>;

    static MenuEntrySteps& instance();

    void add(MenuEntryStep step, Adder adder) { rows[step].push_back(std::move(adder)); }

    std::map<MenuEntryStep, std::vector<Adder>> rows;
};

} // namespace tarrowind
