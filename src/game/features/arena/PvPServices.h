#pragma once

#include "engine/context/Actor.h"

#include <vector>

namespace tarrowind {

/// Fetches new matches, stores them and sends `PvPMatchEvent::MATCH_READY`.
class PvPMatchMakingService : public Actor {
public:
    /// The player gives up these locations at once.
    void request(const std::vector<std::string>& locationIds);
};

/// Fetches the present state of matches, stores it and sends `PvPMatchEvent::MATCH_REFRESH`.
class PvPRefreshService : public Actor {
public:
    void request(const std::vector<std::string>& locationIds);
};

/// Claims the harvest of an occupied layer. The gems themselves come as a notification.
class ClaimPvPHarvestService : public Actor {
public:
    void request(const std::string& locationId);
};

} // namespace tarrowind
