/*
 * Credits a won battle to the signed-in player. A win at a location whose token the player lacks
 * first goes through recordFirstWin, and the battle's rewards are added on every win. The task's
 * execute and the static give share this path, but give does nothing when the battle holds no
 * reward data.
 */
#include "game/features/battle/tasks/AddBattleRewardsTask.h"

#include "game/core/Constants.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/model/AdjustLocationEventsModel.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/rewards/BattleRewardData.h"
#include "game/model/rewards/RewardsUtils.h"
#include "game/services/AdjustAnalyticsService.h"

namespace tarrowind {

namespace {

void recordFirstWin(const BattleModel& battle, const AdjustLocationEventsModel& locationEvents)
{
    constexpr double NO_EXPIRY = -1;

    GamePlayer& player = signedInPlayer();
    // This token is what addRewards tests, so later wins at the location skip this function.
    player.playerTokens().earnToken(battle.locationId(), NO_EXPIRY);

    const std::string& next = battle.nextLocationId();
    // If the player already holds the next location's token, the unlocking and the analytics event
    // are both left out, though the token above has been earned.
    if (player.playerTokens().hasToken(next))
        return;
    player.setCookie(Constants::LAST_LOCATION_UNLOCKED, next);
    // An empty id means that there is no next location, and is stored as nullopt.
    player.nextLocationId = next.empty() ? std::nullopt : std::optional(next);
    if (const auto token = locationEvents.getToken(battle.locationId()))
        AdjustAnalyticsService::trackEvent(*token);
}

void addRewards(const BattleModel& battle, const AdjustLocationEventsModel& locationEvents)
{
    if (!signedInPlayer().playerTokens().hasToken(battle.locationId()))
        recordFirstWin(battle, locationEvents);
    RewardsUtils::addRewards(battle.battleRewardData().get());
}

} // namespace

void AddBattleRewardsTask::execute()
{
    addRewards(*_battleModel, *_adjustLocationEvents);
}

void AddBattleRewardsTask::give(const BattleModel& battle, const AdjustLocationEventsModel& locationEvents)
{
    if (battle.battleRewardData())
        addRewards(battle, locationEvents);
}

} // namespace tarrowind
