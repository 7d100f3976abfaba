#pragma once

#include "engine/context/Mediator.h"
#include "game/features/worldmap/ButtonLocationMap.h"

namespace tarrowind {

class TimedLocationModel;

/// Gives the scheduled events their buttons, and tells the layer what starts and ends.
class ButtonLocationMapMediator : public Mediator<ButtonLocationMap> {
protected:
    void initialize() override;

private:
    void awaitEnd(TimedLocationVO& timedLocation);

    Inject<TimedLocationModel> _timedLocationModel{*this};
};

} // namespace tarrowind
