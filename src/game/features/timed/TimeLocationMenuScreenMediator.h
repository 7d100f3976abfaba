#pragma once

#include "engine/context/Mediator.h"
#include "game/events/MapLocationEvent.h"
#include "game/features/timed/TimedLocationMenuScreen.h"

namespace tarrowind {

/// Passes the entry into an event's battle on to the context.
class TimeLocationMenuScreenMediator : public Mediator<TimedLocationMenuScreen> {
protected:
    void initialize() override { relay(MapLocationEvent::ENTER); }
};

} // namespace tarrowind
