/*
 * Sends the result of the battle to the server and applies the reply to the player: reward chance
 * data after a win, and tarot use counts whenever the reply holds them. The complete signal comes
 * from onReply, so the next step of the chain waits for the server.
 */
#include "game/features/battle/tasks/ExitBattleAsyncTask.h"

#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/tasks/AddBattleRewardsTask.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/requests/LocationCommands.h"
#include "game/rpc/RequestManager.h"
#include "proto/Operations.h"

namespace tarrowind {

void ExitBattleAsyncTask::execute()
{
    const auto request = make<ExitLocationCommand>(_battleWon);
    request->onSuccess = {*this, &ExitBattleAsyncTask::onReply};
    RequestManager::instance().sendRequest(request);
}

std::string ExitBattleAsyncTask::getLabel() const
{
    return std::string("ExitBattleAsyncTask - Battle was won? ") + (_battleWon ? "true" : "false");
}

void ExitBattleAsyncTask::onReply(const proto::BaseResp& reply)
{
    const proto::RespExitLocation& exit = *reply.respExitLocation;
    // A loss leaves the player's guarantee data untouched, whatever the reply holds.
    if (_battleWon)
        signedInPlayer().updateRewardGuaranteeChanceData(
            _battleModel->locationId(), std::vector<std::string>(exit.resetRewardId.begin(), exit.resetRewardId.end()));
    if (exit.tarotUsedTime)
        signedInPlayer().updateTarotUsedTimes(*exit.tarotUsedTime);
    // The step after this one adds the rewards, unless a reload's popup has ended the chain meanwhile.
    if (_battleWon && isCutOff())
        AddBattleRewardsTask::give(*_battleModel, *_adjustLocationEvents);
    // Comes last, so the next step finds the player already updated.
    dispatchCompleteSignal();
}

} // namespace tarrowind
