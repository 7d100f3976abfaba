#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

/// Shows the news page, at most once a day. Not built yet: it completes at once.
class ShowNewsPageTask final : public AsyncTask {
public:
    void execute() override { dispatchCompleteSignal(); }
};

} // namespace tarrowind
