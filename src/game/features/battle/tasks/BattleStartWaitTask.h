#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

/// The pause before a fight, which is longer when a tarot card acts in it.
class BattleStartWaitTask final : public AsyncTask {
public:
    void execute() override;
    std::string getLabel() const override;

private:
    static constexpr double USUAL_SECONDS = 0.5;
    static constexpr double EMPRESS_SECONDS = 2.5;
    static constexpr double MAGICIAN_SECONDS = 3;

    static double delay();
};

} // namespace tarrowind
