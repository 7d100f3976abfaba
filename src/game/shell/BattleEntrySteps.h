#pragma once

#include <functional>
#include <memory>

namespace tarrowind {

class AsyncTask;

/// What features lend to the chains that take the player into a battle, from the map or by resuming one after a
/// login: the task that runs before the battle loads, such as the story video. Without one nothing runs there.
struct BattleEntrySteps {
    using Factory = std::function<std::shared_ptr<AsyncTask>()>;

    static BattleEntrySteps& instance();

    Factory beforeLoad;
};

} // namespace tarrowind
