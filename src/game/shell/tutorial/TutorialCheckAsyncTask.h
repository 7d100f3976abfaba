#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

/// Starts a tutorial if it is due and, unless told not to wait, completes when that ends.
class TutorialCheckAsyncTask final : public AsyncTask {
public:
    explicit TutorialCheckAsyncTask(std::string tutorialKey, bool wait = true)
        : _tutorialKey(std::move(tutorialKey)), _wait(wait)
    {
    }

    void execute() override;
    std::string getLabel() const override;

private:
    std::string _tutorialKey;
    bool _wait;
    bool _wasActivated = false;
};

} // namespace tarrowind
