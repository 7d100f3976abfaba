#include "base/Numbers.h"
#include "devserver/Lists.h"
#include "devserver/Presets.h"
#include "devserver/operations/Operations.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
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

/// What a fighter brings to a fight, from its card.
struct Fighter {
    double attack;
    double defence;
    double health;
    double secondsPerHit;
};

std::vector<Fighter> fightersOf(const World& world, const proto::List<proto::CharacterCardTO>& cards)
{
    std::vector<Fighter> fighters;
    for (const auto& card : cards) {
        const proto::CardTemplateTO& base = world.card(card.refId);
        fighters.push_back({.attack = static_cast<double>(base.attack + card.bonusAttack),
                            .defence = static_cast<double>(base.defence + card.bonusDefence),
                            .health = static_cast<double>(base.health + card.bonusHealth),
                            .secondsPerHit = std::max(0.5, static_cast<double>(base.speed + card.bonusSpeed))});
    }
    return fighters;
}

/// About how long the attackers take to bring the defenders down by their normal hits alone, in seconds.
double secondsToFell(const std::vector<Fighter>& attackers, const std::vector<Fighter>& defenders)
{
    if (attackers.empty() || defenders.empty())
        return 0;
    double health = 0;
    double defence = 0;
    for (const auto& one : defenders) {
        health += one.health;
        defence += one.defence / static_cast<double>(defenders.size());
    }
    double perSecond = 0;
    for (const auto& one : attackers)
        perSecond += std::max(1.0, one.attack * one.attack / (one.attack + defence)) / one.secondsPerHit;
    return health / perSecond;
}

/// The odds of each layer's defenders against the player's team, from the first layer up: the team's time to fell
/// them against theirs to fell the team. The first layers fall to the team whatever it has grown to, and last long
/// enough for a skill and a tarot card, since teams of heroes fell each other in about half a minute; the top asks
/// for more than the team alone, worn by the layers below.
constexpr std::array LAYER_ODDS{0.5, 0.45, 0.7, 1.0, 1.4};

/// The player's time to fell the defenders against theirs to fell the player.
double odds(const std::vector<Fighter>& own, const std::vector<Fighter>& defenders)
{
    const double lasting = secondsToFell(defenders, own);
    return lasting > 0 ? secondsToFell(own, defenders) / lasting : 0;
}

/// The rival's cards, all at the lowest level at which they give the layer's odds against the player's team, or at
/// their highest.
proto::List<proto::CharacterCardTO> matched(const World& world, const proto::List<proto::CharacterCardTO>& cards,
                                            const std::vector<Fighter>& own, double wanted)
{
    int highest = 1;
    for (const auto& card : cards)
        highest = std::max(highest, world.card(card.refId).maxLevel.value_or(1));
    proto::List<proto::CharacterCardTO> dealt;
    for (int level = 1; level <= highest; ++level) {
        dealt.clear();
        for (const auto& card : cards)
            dealt.push_back(
                world.makeCard(card.id, card.refId, std::min(level, world.card(card.refId).maxLevel.value_or(1))));
        if (odds(own, fightersOf(world, dealt)) >= wanted)
            break;
    }
    return dealt;
}

/// The odds that a layer asks for; the last entry serves any layer above.
double oddsOf(int layerNumber)
{
    return LAYER_ODDS.at(static_cast<std::size_t>(std::clamp<int>(layerNumber, 0, std::ssize(LAYER_ODDS) - 1)));
}

/// A rival who holds a layer, and the team he holds it with.
struct Defender {
    int number;
    proto::List<proto::CharacterCardTO> cards;
};

/// The first rival, from the layer's drawn one on, whose team dealt to the odds asked for comes near them; failing
/// that, the nearest. The shares above the layer's are tried only while none below can reach the odds, and a rival
/// already holding a layer is passed over.
Defender defenderOf(const World& world, const std::vector<Fighter>& own, double wanted, int firstOfShare, int share,
                    int drawn, const std::vector<int>& taken)
{
    // Within a quarter either way: a level more or less of four cards moves the odds by about that much.
    const double NEAR = std::log(1.25);
    std::optional<Defender> nearest;
    double nearestGap = 0;
    for (int start = firstOfShare; start + share <= rivalCount(world); start += share) {
        bool reached = false;
        for (int turn = 0; turn < share; ++turn) {
            const int number = start + (drawn + turn) % share;
            if (std::ranges::find(taken, number) != taken.end())
                continue;
            Defender one{number, matched(world, rivalState(world, number).profile->cards, own, wanted)};
            const double given = odds(own, fightersOf(world, one.cards));
            const double gap = given > 0 ? std::abs(std::log(given / wanted)) : HUGE_VAL;
            if (gap <= NEAR)
                return one;
            reached = reached || given >= wanted;
            if (!nearest || gap < nearestGap) {
                nearest = std::move(one);
                nearestGap = gap;
            }
        }
        if (reached)
            break;
    }
    if (nearest)
        return std::move(*nearest);
    return {firstOfShare + drawn, rivalState(world, firstOfShare + drawn).profile->cards};
}

/// Each layer draws its defender from its own share of the rivals, the strongest at the top, and deals his team at
/// the level that gives the layer its odds against the player's team. Where no rival of the share can (a team grown
/// past what the share's cards reach), the shares above are tried.
PvPMapMatchTO drawMatch(Call& call, const proto::LocationTO& location)
{
    PvPMapMatchTO match{.refId = location.id, .makingTime = call.player.now()};
    const int share = rivalCount(call.world) / std::max(1, static_cast<int>(location.layers.size()));
    const std::vector<Fighter> own = fightersOf(call.world, call.player.teamCards());
    std::vector<int> taken;
    for (const auto& layer : location.layers) {
        const int drawn = static_cast<int>(call.random.index(static_cast<std::size_t>(share)));
        Defender defender =
            defenderOf(call.world, own, oddsOf(layer.layerNumber), layer.layerNumber * share, share, drawn, taken);
        const proto::PlayerProfileTO rival = *rivalState(call.world, defender.number).profile;
        taken.push_back(defender.number);
        match.layers.push_back({layer.layerNumber, std::move(defender.cards), rival.name.value(), rival.level.value()});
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
