/*
 * Sends the three PvP requests and applies their replies to the signed-in player. Each service
 * builds a command, attaches its reply handler and then hands the command to the request manager.
 * The two match services store what arrives before announcing it, while the harvest claim only
 * updates the profile.
 */
#include "game/features/arena/PvPServices.h"

#include "game/events/PvPEvents.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/requests/PvPCommands.h"
#include "game/rpc/RequestManager.h"
#include "proto/Operations.h"

#include <span>

namespace tarrowind {

namespace {

/// Gives their locations, in order.
std::vector<std::string> storePvPMatches(std::span<const proto::PvPMapMatchTO> matches)
{
    // The ids are taken from the reply, not from the request, so listeners hear of exactly the
    // matches that were stored.
    std::vector<std::string> locationIds;
    for (const auto& match : matches) {
        signedInPlayer().addPvPLocationMatch(match);
        locationIds.push_back(match.refId);
    }
    return locationIds;
}

} // namespace

void PvPMatchMakingService::request(const std::vector<std::string>& locationIds)
{
    // This happens before the request is sent, so the locations are already given up while the
    // reply is pending.
    for (const auto& id : locationIds)
        signedInProfile().removeOccupiedLocation(id);

    const auto onReply = [this](const proto::BaseResp& reply) {
        // The matches are stored while the event's argument is being built, so listeners to
        // `MATCH_READY` already find them in the player.
        dispatch(PvPMatchEvent(PvPMatchEvent::MATCH_READY, storePvPMatches(reply.respMapMatchMaking->matchedMaps)));
    };
    const auto command = make<MapMatchMakingCommand>(locationIds);
    command->onSuccess = {*this, onReply};
    RequestManager::instance().sendRequest(command);
}

// Works like match making, but leaves the occupied locations alone and announces `MATCH_REFRESH`.
void PvPRefreshService::request(const std::vector<std::string>& locationIds)
{
    const auto onReply = [this](const proto::BaseResp& reply) {
        dispatch(PvPMatchEvent(PvPMatchEvent::MATCH_REFRESH, storePvPMatches(reply.respRefreshPvPMatch->matchedMaps)));
    };
    const auto command = make<PVPRefreshCommand>(locationIds);
    command->onSuccess = {*this, onReply};
    RequestManager::instance().sendRequest(command);
}

void ClaimPvPHarvestService::request(const std::string& locationId)
{
    const auto onReply = [](const proto::BaseResp& reply) {
        signedInProfile().setOccupiedLocation(*reply.respClaimPvPHarvest->pvpOccupy);
    };
    const auto command = make<ClaimPvPHarvestCommand>(locationId);
    command->onSuccess = {*this, onReply};
    RequestManager::instance().sendRequest(command);
}

} // namespace tarrowind
