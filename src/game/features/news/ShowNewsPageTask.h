#pragma once

#include "game/tasks/AsyncTask.h"
#include "platform/Timers.h"

#include <memory>

namespace tarrowind {

class NewsPopUp;

/// Shows the news page on entering the game menu, at most once in 24 hours of server time and never during a
/// tutorial. It completes 250 ms after it has decided, or after the page it showed has closed.
class ShowNewsPageTask final : public AsyncTask {
public:
    static constexpr double INTERVAL = 24 * 60 * 60 * 1000.0;
    static constexpr double COMPLETION_DELAY = 250;

    void execute() override;

private:
    void completeSoon();

    std::shared_ptr<NewsPopUp> _popup;
    Timeout _delay;
};

} // namespace tarrowind
