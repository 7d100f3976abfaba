#pragma once

#include "game/events/BuyEnergyEvent.h"
#include "game/tasks/AsyncTask.h"

namespace tarrowind {

/// Pays for a refill at once, and fills the stamina when the server has agreed.
class BuyEnergyController final : public AsyncTask {
public:
    void execute() override;

private:
    InjectEvent<BuyEnergyEvent> _event{*this};
};

} // namespace tarrowind
