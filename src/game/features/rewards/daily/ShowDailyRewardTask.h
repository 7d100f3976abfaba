#pragma once

#include "game/tasks/AsyncTask.h"
#include "platform/Timers.h"

namespace tarrowind {

class PopupBase;

/// Opens the daily-reward calendar by itself at the first arrival in the game menu of a run, when a reward
/// waits and no tutorial runs; one that the player has opened already stands for it. It completes 250 ms after
/// the calendar has closed, or after it has decided.
class ShowDailyRewardTask final : public AsyncTask {
public:
    static constexpr double COMPLETION_DELAY = 250;

    void execute() override;

private:
    void completeSoon();
    /// The calendar that is open, if any.
    static std::shared_ptr<PopupBase> openCalendar();

    std::shared_ptr<PopupBase> _calendar;
    Timeout _delay;
};

} // namespace tarrowind
