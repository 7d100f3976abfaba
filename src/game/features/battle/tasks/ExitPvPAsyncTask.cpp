/*
 * Reports the end of a PvP battle and, after a win, stores what the reply says about the layer.
 * onReply calls applyWin first, then updates the tarot counts, gives the rewards itself if the
 * chain was cut off, and completes. The outcome is known before the complete signal, so a later
 * step can ask hasOutcome.
 */
#include "game/features/battle/tasks/ExitPvPAsyncTask.h"

#include "game/core/Debug.h"
#include "game/events/PvPEvents.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/tasks/AddBattleRewardsTask.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/requests/LocationCommands.h"
#include "game/rpc/RequestManager.h"
#include "proto/Operations.h"

namespace tarrowind {

void ExitPvPAsyncTask::execute()
{
    // The phase number is sent as the layer for a win; a loss sends NO_LAYER instead.
    const int layer = _battleWon ? _battleModel->currentPhaseNum() : PvPExitLocationCommand::NO_LAYER;
    const auto request = make<PvPExitLocationCommand>(_battleWon, layer);
    request->onSuccess = {*this, &ExitPvPAsyncTask::onReply};
    RequestManager::instance().sendRequest(request);
}

void ExitPvPAsyncTask::onReply(const proto::BaseResp& reply)
{
    const proto::RespPvPExitLocation& exit = *reply.respPvPExitLocation;
    if (_battleWon)
        applyWin(exit);
    if (exit.tarotUsedTime)
        signedInPlayer().updateTarotUsedTimes(*exit.tarotUsedTime);
    // The step after this one adds the rewards, unless a reload's popup has ended the chain meanwhile.
    if (_battleWon && isCutOff())
        AddBattleRewardsTask::give(*_battleModel, *_adjustLocationEvents);
    dispatchCompleteSignal();
}

void ExitPvPAsyncTask::applyWin(const proto::RespPvPExitLocation& exit)
{
    GamePlayer& player = signedInPlayer();
    // Assigned on every win, so a conflict from an earlier battle is cleared when this reply
    // brings none.
    player.pvpConflict = exit.conflict ? std::optional(*exit.conflict) : std::nullopt;
    if (exit.previouslyOccupiedLayers)
        player.updatePreviouslyOccupiedLocations(_battleModel->locationId(), *exit.previouslyOccupiedLayers);

    // Either field counts as an outcome. Should a reply hold both, the occupation is tested first
    // and the conflict event is not sent.
    _hasOutcome = exit.pvpOccupy || exit.conflict;
    // Cut off by a reload's popup, nobody waits for the end scene that these ask for.
    if (exit.pvpOccupy) {
        // The occupation is stored even in a cut-off chain; just the event is held back.
        player.profile().setOccupiedLocation(*exit.pvpOccupy);
        if (!isCutOff())
            dispatch(PvPEvent(PvPEvent::LAYER_PROTECTED));
    } else if (exit.conflict) {
        if (!isCutOff())
            dispatch(PvPEvent(PvPEvent::LAYER_CONFLICT));
    } else {
        // The task still completes after this. hasOutcome stays false, which tells the chain that
        // no end scene was asked for.
        Debug::logError("The PvP win at " + _battleModel->locationId() + " brought neither occupation nor conflict");
    }
}

} // namespace tarrowind
