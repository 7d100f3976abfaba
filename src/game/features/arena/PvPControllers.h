#pragma once

#include "engine/context/Command.h"
#include "game/events/PvPEvents.h"
#include "game/features/arena/PvPServices.h"

namespace tarrowind {

/// Hands a request for new or refreshed matches to its service.
class PvPMatchController final : public Command {
public:
    void execute() override
    {
        if (_event->type() == PvPMatchEvent::MATCH_MAKING)
            _matchMakingService->request(_event->locationIds);
        else if (_event->type() == PvPMatchEvent::REQUEST_MATCH_REFRESH)
            _refreshService->request(_event->locationIds);
    }

private:
    InjectEvent<PvPMatchEvent> _event{*this};
    Inject<PvPMatchMakingService> _matchMakingService{*this};
    Inject<PvPRefreshService> _refreshService{*this};
};

/// Hands a harvest claim to its service.
class ClaimPvPHarvestController final : public Command {
public:
    void execute() override { _service->request(_event->locationId); }

private:
    InjectEvent<PvPEvent> _event{*this};
    Inject<ClaimPvPHarvestService> _service{*this};
};

} // namespace tarrowind
