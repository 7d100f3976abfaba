#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace tarrowind {

class AsyncTask;
class Task;

/// What features lend to the login chain: tasks that let go of what they hold once the old scene has gone, and
/// the task that shows the first scene after the sync (the map, or a battle that was cut off). The chain lends
/// itself back: `reload` makes a new one, which a feature that reloads the game injects and runs.
struct SessionSteps {
    using Factory = std::function<std::shared_ptr<Task>()>;

    static SessionSteps& instance();

    std::vector<Factory> tearDown;
    Factory startScene;
    std::function<std::shared_ptr<AsyncTask>()> reload;
};

} // namespace tarrowind
