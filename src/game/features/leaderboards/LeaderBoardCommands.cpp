#include "game/features/leaderboards/LeaderBoardCommands.h"

#include "engine/ui/PopUpManager.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/events/MenuEvents.h"
#include "game/features/leaderboards/LeaderBoardRequests.h"
#include "game/features/leaderboards/UntoldLeaderBoardWins.h"
#include "game/features/leaderboards/popups/LeaderBoardPlayerDetailsPopUp.h"
#include "game/features/leaderboards/popups/LeaderBoardWinResultPopup.h"
#include "game/model/RuleErrors.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/rpc/RequestManager.h"
#include "proto/Operations.h"
#include "proto/PlayerState.h"

namespace tarrowind {

// The fetch.

void LeaderBoardCommand::execute()
{
    detain();
    const auto list = make<LeaderBoardRequestRPCCommand>();
    list->onSuccess = {*this, [this](const proto::BaseResp& reply) {
                           _data->setCurrentData(*reply.respLeaderboardList->leaderboards);
                           // Paid as they were sent: until their popups are answered, only the device knows of them.
                           UntoldLeaderBoardWins::keepForItsFetch(_data->winData());
                           countReply();
                       }};
    const auto month = make<OldLeaderBoardRequestRPCCommand>(OldLeaderBoardRequestRPCCommand::MONTH);
    month->onSuccess = {*this, [this](const proto::BaseResp& reply) {
                            if (reply.respLeaderboardDataMonth)
                                _data->setLastMonthData(*reply.respLeaderboardDataMonth->leaderboardMonth);
                            countReply();
                        }};
    const auto week = make<OldLeaderBoardRequestRPCCommand>(OldLeaderBoardRequestRPCCommand::WEEK);
    week->onSuccess = {*this, [this](const proto::BaseResp& reply) {
                           if (reply.respLeaderboardDataWeek)
                               _data->setLastWeekData(*reply.respLeaderboardDataWeek->leaderboardWeek);
                           countReply();
                       }};
    // A dropped request never answers: the queue's popup offers the reload, and this command lets go.
    for (const auto& request : {std::shared_ptr<AbstractRpcCommand>(list), std::shared_ptr<AbstractRpcCommand>(month),
                                std::shared_ptr<AbstractRpcCommand>(week)}) {
        request->onDropped = {*this, [this] { release(); }};
        RequestManager::instance().sendRequest(request);
    }
}

void LeaderBoardCommand::countReply()
{
    if (++_replies < REPLY_COUNT)
        return;
    dispatch(LeaderBoardEvent(LeaderBoardEvent::NEW_LEADERBOARD_DATA, _data));
    showWin();
}

void LeaderBoardCommand::showWin()
{
    if (_winIndex >= _data->winData().size()) {
        release();
        return;
    }
    const auto popup = make<LeaderBoardWinResultPopup>();
    popup->setData(_data->winData()[_winIndex], true);
    popup->answered.add(*this, [this, win = _winIndex] { UntoldLeaderBoardWins::forget(_data->winData()[win]); });
    popup->addEventListenerOnce(PopupBase::POP_UP_CLOSE, *this, [this] {
        ++_winIndex;
        showWin();
    });
    PopUpManager::instance().addPopUp(popup);
}

// The claim.

void LeaderBoardClaimRewardCommand::execute()
{
    using enum proto::LeaderboardRewardsType;
    UntoldLeaderBoardWins::settle(_event->winData);
    PlayerProfile& profile = signedInProfile();
    try {
        for (const proto::LeaderboardRewardTO& reward : _event->winData.leaderboardReward) {
            const int amount = reward.amount.value_or(0);
            switch (reward.rewardType.value_or(static_cast<proto::LeaderboardRewardsType>(0))) {
            case LeaderboardReward_Card:
                // The server names the card that it made; without that id the player would hold a card it never heard
                // of.
                if (!reward.generatedId) {
                    Debug::logError("LeaderBoard Reward: a card prize without its id: " + reward.rewardId.value_or(""));
                    break;
                }
                profile.addCharacter(
                    CharacterCard::cardFromDailyReward(reward.rewardId.value_or(""), *reward.generatedId),
                    Constants::SOURCE_LEADERBOARD_REWARD);
                break;
            case LeaderboardReward_Coins: profile.topupCoins(amount, Constants::SOURCE_LEADERBOARD_REWARD); break;
            case LeaderboardReward_Gems: profile.topupGems(amount, Constants::SOURCE_LEADERBOARD_REWARD); break;
            case LeaderboardReward_Resource: profile.topupResource(amount, reward.rewardId.value_or("")); break;
            default: break;
            }
        }
    } catch (const UnexpectedStateException& error) {
        // A negative amount: what came before it stays credited, and the popup still closes and refreshes.
        Debug::logError("LeaderBoard Reward: the claim stopped at a negative amount (" + std::string(error.what()) +
                        ")");
    }
    dispatch(GameMenuEvent(GameMenuEvent::REFRESH));
}

// The details of a ranked player.

void LeaderBoardShowPlayerDetailsCommand::execute()
{
    const auto popup = PopUpManager::instance().addPopUp(make<LeaderBoardPlayerDetailsPopUp>());
    const auto request = make<GetPlayerByAccountIdCommand>(_event->playerData.accountId());
    // The popup owns the answer's callback: a closed popup needs nothing more.
    request->onSuccess = {*popup, [popup = popup.get(), row = _event->playerData](const proto::BaseResp& reply) {
                              popup->setData(std::make_shared<GamePlayer>(*reply.respGetPlayerByAccountId->playerState,
                                                                          GamePlayer::Role::Display),
                                             row);
                          }};
    RequestManager::instance().sendRequest(request);
}

// The wins of the last sync.

void KeepSyncedLeaderBoardWinsCommand::execute()
{
    if (const GamePlayer* player = AccountManager::instance().player())
        UntoldLeaderBoardWins::keep(player->leaderBoardWins());
}

void LeaderBoardWinPopUpAsyncTask::execute()
{
    // The synced wins join those that a reload kept from their popups, and are told from the device's record too:
    // the server paid them all, so none is claimed, and each is forgotten only when its button is pressed. The sync
    // kept them already; a win kept once is not kept again.
    UntoldLeaderBoardWins::keep(signedInPlayer().leaderBoardWins());
    signedInPlayer().clearLeaderBoardWins();
    _wins = UntoldLeaderBoardWins::toTell();
    showNext();
}

void LeaderBoardWinPopUpAsyncTask::showNext()
{
    if (_next >= _wins.size()) {
        dispatchCompleteSignal();
        return;
    }
    const auto popup = make<LeaderBoardWinResultPopup>();
    popup->setData(_wins[_next], false);
    popup->answered.add(*this, [this, win = _next] { UntoldLeaderBoardWins::forget(_wins[win]); });
    ++_next;
    popup->addEventListenerOnce(PopupBase::POP_UP_CLOSE, *this, [this] { showNext(); });
    PopUpManager::instance().addPopUp(popup);
}

} // namespace tarrowind
