#include "base/Numbers.h"
#include "devserver/Lists.h"
#include "devserver/Presets.h"
#include "devserver/operations/Operations.h"

#include <fmt/core.h>

#include <cmath>

namespace tarrowind::devserver {

namespace {

using proto::PvPMapMatchTO;
using proto::PvPOccupyTO;

const proto::LocationTO& arena(Call& call, const std::string& id)
{
    const proto::LocationTO& location = call.world.location(id);
    require(location.isPvPOrDefault(), id + " is no PvP location");
    return location;
}

/// Each layer draws its defender from its own share of the rivals, the strongest at the top.
PvPMapMatchTO drawMatch(Call& call, const proto::LocationTO& location)
{
    PvPMapMatchTO match{.refId = location.id, .makingTime = call.player.now()};
    const std::size_t share = rivalCount(call.world) / location.layers.size();
    for (const auto& layer : location.layers) {
        const int number = static_cast<int>(layer.layerNumber * share + call.random.index(share));
        const proto::PlayerProfileTO rival = *rivalState(call.world, number).profile;
        match.layers.push_back({layer.layerNumber, rival.cards, rival.name.value(), rival.level.value()});
    }
    return match;
}

} // namespace

PvPMapMatchTO currentMatch(Call& call, const proto::LocationTO& location)
{
    Player& player = call.player;
    PvPMapMatchTO& stored = rowFor(player.state().pvpMaps, &PvPMapMatchTO::refId, location.id);
    if (stored.layers.size() != location.layers.size())
        stored = drawMatch(call, location);

    PvPMapMatchTO match = stored;
    if (const auto* held = findRow(player.profile().pvpOccupyTO, &PvPOccupyTO::locationId, location.id)) {
        match.layers.at(held->layerNumber) = {held->layerNumber, player.teamCards(), player.profile().name.value_or(""),
                                              player.profile().level.value_or(0)};
    }
    return match;
}

void makeMatches(Call& call)
{
    Player& player = call.player;
    auto& reply = call.reply.respMapMatchMaking.emplace();
    const bool empty = call.forced.emptyMatchMakings > 0;
    if (empty)
        --call.forced.emptyMatchMakings;
    for (const auto& id : call.request.reqMapMatchMaking->matchMakingMapRefIds) {
        eraseRows(player.profile().pvpOccupyTO, &PvPOccupyTO::locationId, id);
        eraseRows(player.state().pvpPreviousOccupiedLocations, &proto::PVPPreviousOccupiedLocationsTO::locationId, id);
        eraseRows(player.state().pvpMaps, &PvPMapMatchTO::refId, id);
        const proto::LocationTO& location = arena(call, id);
        if (!empty)
            reply.matchedMaps.push_back(currentMatch(call, location));
    }
}

void refreshMatches(Call& call)
{
    auto& reply = call.reply.respRefreshPvPMatch.emplace();
    for (const auto& id : call.request.reqRefreshPvPMatch->matchMakingMapRefIds)
        reply.matchedMaps.push_back(currentMatch(call, arena(call, id)));
}

void claimHarvest(Call& call)
{
    Player& player = call.player;
    const proto::LocationTO& location = arena(call, call.request.reqClaimPvPHarvest->locationId);
    PvPOccupyTO* held = findRow(player.profile().pvpOccupyTO, &PvPOccupyTO::locationId, location.id);
    require(held, "the player holds no layer of " + location.id);

    const double rate = location.layers.at(held->layerNumber).gemProduceRatePerHour.value_or(0);
    const double dayShare = std::clamp(static_cast<double>(player.now() - held->lastHarvestingTime) / DAY, 0.0, 1.0);
    // The game credits no harvest by itself, so the gems go by mail.
    if (const int gems = toInt(std::floor(rate * 24) * dayShare); gems > 0) {
        player.mailGems(gems, "Arena harvest", fmt::format("Your layer of the arena has yielded {} gems.", gems));
        held->lastHarvestingTime = player.now();
    }
    call.reply.respClaimPvPHarvest.emplace().pvpOccupy = *held;
}

void applyPvPNews(Player& player, proto::NotificationTO& notification)
{
    auto& held = player.profile().pvpOccupyTO;
    if (notification.notificationType == proto::NotificationTypeTO::PvPDefeated) {
        auto& defeat = notification.pvpDefeatedNotification.ensure();
        if (defeat.locationId.empty() && !held.empty())
            defeat.locationId = held.front().locationId;
        defeat.defeatedTime = player.now();
        defeat.pvpLayerOccupiedLength = player.leaveLayer(defeat.locationId);
        require(defeat.pvpLayerOccupiedLength.has_value(), "the player holds no layer to lose");
    } else if (notification.notificationType == proto::NotificationTypeTO::PvPRankChange) {
        while (!held.empty())
            player.leaveLayer(std::string(held.front().locationId));
        player.state().pvpMaps.clear();
        notification.pvpRankChangeNotification.ensure().pvpPreviousOccupiedLocations =
            player.state().pvpPreviousOccupiedLocations;
    }
}

} // namespace tarrowind::devserver
