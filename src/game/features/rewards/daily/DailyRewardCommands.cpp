/*
 * Takes the daily reward from the availability check to the payout, with each command started by
 * an event. The check weighs the server's clock against the profile's last claim and keeps its
 * result in the shared DailyRewardAvailabilityModel, from which the calendar's entries are marked.
 * Gamble and claim each send a request and complete in its success handler. A claim leaves its
 * request in the model, so that checks made meanwhile find nothing to offer. Its reply is then
 * applied in order: stake, rewards, the profile's new count, and a fresh check.
 */
#include "game/features/rewards/daily/DailyRewardCommands.h"

#include "game/clocks/GameClock.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/core/EventTracker.h"
#include "game/core/Globals.h"
#include "game/events/MenuEvents.h"
#include "game/features/rewards/daily/DailyRewardRules.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerProfile.h"
#include "game/rpc/RequestManager.h"
#include "proto/Operations.h"

#include <fmt/core.h>

namespace tarrowind {

namespace {

int dayCount()
{
    return static_cast<int>(GameContent::instance().dailyRewards().size());
}

} // namespace

void DailyRewardAvailabilityCommand::execute()
{
    auto& profile = signedInProfile();
    auto& model = global<DailyRewardAvailabilityModel>();
    const auto availability = DailyRewardRules::check(
        GameClock::instance().serverTime(), profile.lastClaimedRewardTime(), profile.lastClaimedRewardId(), dayCount());
    // The weak pointer expires by itself once the request is destroyed, answered or dropped, so
    // there is no flag to clear when a claim fails.
    const bool available = availability.available && model.claimOnItsWay.expired();
    // Only a change asks for new calendar data, since the answer rebuilds the tiles, while the
    // event after this block goes out on each check. The model is set before the request because
    // CalendarDataRequestCommand reads it.
    if (available != model.isAvailable) {
        model.isAvailable = available;
        dispatch(DailyRewardDataRequestEvent(DailyRewardDataRequestEvent::REQUEST_DATA));
    }
    dispatch(DailyRewardAvailabilityEvent(available ? DailyRewardAvailabilityEvent::DAILY_REWARD_AVAILABLE
                                                    : DailyRewardAvailabilityEvent::DAILY_REWARD_NOT_AVAILABLE));
}

// The number of days claimed is also the index of the day that follows them. With 3 claimed,
// entries[3], the fourth day, is marked as today's reward if it is available and as the next one
// if not. A count outside the list, as after the last day, marks nothing.
std::vector<DailyRewardCalendarData> CalendarDataRequestCommand::calendar(bool available, int claimedCount)
{
    const auto days =
        std::make_shared<const proto::List<proto::DailyRewardsTO>>(GameContent::instance().dailyRewards());
    std::vector<DailyRewardCalendarData> entries(days->size(), DailyRewardCalendarData{.calendarData = days});
    if (claimedCount >= 0 && claimedCount < static_cast<int>(entries.size())) {
        auto& entry = entries[static_cast<std::size_t>(claimedCount)];
        (available ? entry.isDailyReward : entry.isNextReward) = true;
    }
    return entries;
}

void CalendarDataRequestCommand::execute()
{
    dispatch(DailyRewardDataResponseEvent(DailyRewardDataResponseEvent::CALENDAR_DATA,
                                          calendar(global<DailyRewardAvailabilityModel>().isAvailable,
                                                   DailyRewardRules::claimedThisMonth(signedInProfile()))));
}

// The server settles the gamble, and its answer goes on to the views as an event. No stake is
// taken here: that happens when the claim's reply is applied.
void DailyRewardGambleCommand::execute()
{
    const auto request = make<DailyRewardGambleRequestCommand>();
    request->onSuccess = {*this, [this](const proto::BaseResp& reply) {
                              dispatch(DailyRewardGambleEvent(DailyRewardGambleEvent::GAMBLE_RESPONSE,
                                                              reply.respDailyRewardGambleChance->hasWon));
                              dispatchCompleteSignal();
                          }};
    RequestManager::instance().sendRequest(request);
}

void ClaimDailyRewardCommand::execute()
{
    _player = shared(signedInPlayer());
    const auto request = make<DailyRewardClaimedCommand>(_event->hasGambled);
    request->onSuccess = {*this, [this](const proto::BaseResp& reply) {
                              apply(reply);
                              dispatchCompleteSignal();
                          }};
    // Set before the check that is dispatched below, which then finds a living request and
    // withdraws the offer at once, without waiting for the reply.
    global<DailyRewardAvailabilityModel>().claimOnItsWay = request;
    RequestManager::instance().sendRequest(request);
    dispatch(DailyRewardAvailabilityEvent(DailyRewardAvailabilityEvent::UPDATE_AVAILABILITY));
}

void ClaimDailyRewardCommand::apply(const proto::BaseResp& reply)
{
    const auto& claimed = *reply.respDailyRewardClaimed;
    auto& profile = _player->profile();
    // The day that the server paid, which is the one before its new count: across a month's end or a clock
    // moved while the claim was on its way, the game's own reckoning of the count may name another.
    const int claimedBefore = claimed.claimedRewardId - 1;
    const auto& days = GameContent::instance().dailyRewards();
    const bool hasGambled = _event->hasGambled;
    // A gambleResult that comes without a gamble doubles nothing.
    const bool doubled = hasGambled && _event->gambleResult;

    // A new count of 5 pays days[4], the fifth day. A count of 0, or one beyond the content's
    // list, pays nothing, yet the profile still takes over the server's time and count below.
    if (claimedBefore >= 0 && claimedBefore < static_cast<int>(days.size())) {
        const auto& day = days[static_cast<std::size_t>(claimedBefore)];
        if (hasGambled) {
            // The stake is due whether the gamble was won or lost. Coins go first: a day with both
            // costs takes only the coins, and a day with neither takes nothing.
            if (day.coinsCost)
                profile.spendCoins(*day.coinsCost, Constants::SOURCE_DAILY_REWARD);
            else if (day.gemsCost)
                profile.spendGems(*day.gemsCost, Constants::SOURCE_DAILY_REWARD);
        }

        // Runs on across all of the day's rewards, because the reply holds the ids in one list:
        // card rewards of 2 and 1, not doubled, take ids 0 and 1, then 2. Starting again for each
        // reward would give two cards the same id.
        std::size_t nextId = 0;
        for (const auto& reward : day.rewards) {
            const int amount = doubled ? reward.amount * 2 : reward.amount;
            const std::string rewardId = reward.rewardId.value_or("");
            switch (reward.type) {
            case proto::DailyRewardsType::DailyReward_Gems:
                profile.topupGems(amount, Constants::SOURCE_DAILY_REWARD);
                break;
            case proto::DailyRewardsType::DailyReward_Coins:
                profile.topupCoins(amount, Constants::SOURCE_DAILY_REWARD);
                break;
            case proto::DailyRewardsType::DailyReward_Card:
                if (claimed.generatedIds.empty()) {
                    Debug::logError("ClaimDailyRewardCommand There are no generated ID's but there was a character "
                                    "as a reward!");
                    // This leaves the switch and not the loop, so the day's other rewards are
                    // still paid.
                    break;
                }
                // A reply with fewer ids than cards gives the cards that it has ids for.
                for (int card = 0; card < amount && nextId < claimed.generatedIds.size(); ++card)
                    profile.addCharacter(CharacterCard::cardFromDailyReward(rewardId, claimed.generatedIds[nextId++]),
                                         Constants::SOURCE_DAILY_REWARD);
                break;
            case proto::DailyRewardsType::DailyReward_Tarot: profile.unlockTarotCard(rewardId); break;
            case proto::DailyRewardsType::DailyReward_Resource: profile.topupResource(amount, rewardId); break;
            }
        }
    }

    EventTracker::logEvent(Constants::EVENT_DAILY_REWARD_CLAIMED,
                           {{"totalCollectedDays", claimedBefore}, {"hasGambled", hasGambled}});
    dispatch(GameMenuEvent(GameMenuEvent::REFRESH));
    // The server's time and count must be in the profile before the check below, which judges the
    // next reward by them.
    profile.updateDailyRewardData(static_cast<double>(claimed.claimTime), claimed.claimedRewardId);
    // The remainder by a day's 86,400,000 ms is the time since midnight: 90,061,000 leaves
    // 3,661,000, logged as 01:01:01.
    const auto timeOfDay = static_cast<std::int64_t>(claimed.claimTime) % 86'400'000;
    Debug::log(fmt::format("Daily Reward claimed at: {:02}:{:02}:{:02}", timeOfDay / 3'600'000, timeOfDay / 60'000 % 60,
                           timeOfDay / 1000 % 60));
    dispatch(DailyRewardAvailabilityEvent(DailyRewardAvailabilityEvent::UPDATE_AVAILABILITY));
}

proto::ReqRepType DailyRewardGambleRequestCommand::requestType() const
{
    return proto::ReqRepType::DailyRewardGambleChance;
}

proto::BaseReq DailyRewardGambleRequestCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    // The gamble has nothing of its own to send, so its part is added empty to what the base class
    // fills in.
    request.reqDailyRewardGambleChance = proto::ReqDailyRewardGambleChance{};
    return request;
}

proto::ReqRepType DailyRewardClaimedCommand::requestType() const
{
    return proto::ReqRepType::DailyRewardClaimed;
}

proto::BaseReq DailyRewardClaimedCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    // Tells the server only that there was a gamble; the day that was paid comes back in the
    // reply.
    request.reqDailyRewardClaimed = proto::ReqDailyRewardClaimed{.hasGambled = _hasGambled};
    return request;
}

} // namespace tarrowind
