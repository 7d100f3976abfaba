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

void AddBattleRewardsTask::execute()
{
    if (!signedInPlayer().playerTokens().hasToken(_battleModel->locationId()))
        recordFirstWin();
    RewardsUtils::addRewards(_battleModel->battleRewardData().get());
}

void AddBattleRewardsTask::recordFirstWin()
{
    constexpr double NO_EXPIRY = -1;

    GamePlayer& player = signedInPlayer();
    player.playerTokens().earnToken(_battleModel->locationId(), NO_EXPIRY);

    const std::string& next = _battleModel->nextLocationId();
    if (player.playerTokens().hasToken(next))
        return;
    player.setCookie(Constants::LAST_LOCATION_UNLOCKED, next);
    player.nextLocationId = next.empty() ? std::nullopt : std::optional(next);
    if (const auto token = _adjustLocationEvents->getToken(_battleModel->locationId()))
        AdjustAnalyticsService::trackEvent(*token);
}

} // namespace tarrowind
