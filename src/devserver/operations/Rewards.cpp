/*
 * Pays out the daily calendar, with its optional gamble for double rewards, and the prizes of
 * completed card collections. The gamble's roll is kept in the account's progress, so that the
 * request that shows it and the claim that pays by it agree. Both claims check whether anything is
 * due before they grant, and record the claim at the end, which is what turns a second one down.
 */
#include "devserver/Lists.h"
#include "devserver/operations/Operations.h"

namespace tarrowind::devserver {

namespace {

constexpr double GAMBLE_CHANCE = 0.5;

// Each copy is a card of its own, so three copies add three ids for the reply; a count of zero or
// less grants nothing.
void grantCopies(Player& player, const std::string& refId, int copies, proto::List<std::int32_t>& generatedIds)
{
    for (int copy = 0; copy < copies; ++copy)
        generatedIds.push_back(player.grantCard(refId).id);
}

/// The position in the calendar of the reward that waits today.
int dueDay(Player& player)
{
    const proto::PlayerProfileTO& profile = player.profile();
    // Whole days are compared, not 24 hours: a claim just before midnight leaves the next one open
    // just after it. A clock set back to before the last claim is refused too.
    requireByTheClock(profile.lastDailyRewardClaimTime / DAY < player.now() / DAY, "today's reward has been claimed");
    // The stored id is one more than the position last claimed, which makes it the next position:
    // after position 4 it holds 5. A new month starts again at 0.
    const bool sameMonth = Period::monthAt(profile.lastDailyRewardClaimTime) == Period::monthAt(player.now());
    const int day = sameMonth ? profile.lastClaimedRewardId : 0;
    require(day < std::ssize(player.world().content().dailyRewards), "this month's rewards have all been claimed");
    return day;
}

/// Rolled once a day, so that asking again cannot improve it; nor can a clock set back to an earlier day.
bool winsTodaysGamble(Call& call)
{
    proto::AccountProgress& progress = call.player.progress();
    if (const Time today = call.player.now() / DAY; !progress.gambleDay || today > *progress.gambleDay) {
        progress.gambleDay = today;
        // A forced result is used up by one roll. The random number is drawn even then, because
        // the argument of value_or is evaluated first.
        progress.gambleWon = std::exchange(call.forced.gambleWon, {}).value_or(call.random.next() < GAMBLE_CHANCE);
    }
    return progress.gambleWon;
}

/// The book counts only the first stages of heroes.
bool countsInBook(const World& world, const std::string& id)
{
    // A card that another one names as its next evolution is a later stage, and is left out.
    return world.card(id).maxLevel &&
           !findRow(world.content().cards, &proto::CardTemplateTO::nextEvolutionCharacterCardId, id);
}

/// A claim pays by the roll that the game was shown, if no claim has used it yet, even when the day has changed
/// since: a player who gambles before midnight and picks the chest after it gets what the gamble showed.
bool winsTheShownGamble(Call& call)
{
    const proto::AccountProgress& progress = call.player.progress();
    // Rolled on day 100 with the last claim on day 99, the roll still pays on day 101. That claim
    // moves the last claim to day 101, after which the roll counts no more.
    if (progress.gambleDay && *progress.gambleDay > call.player.profile().lastDailyRewardClaimTime / DAY)
        return progress.gambleWon;
    return winsTodaysGamble(call);
}

} // namespace

void rollDailyGamble(Call& call)
{
    call.reply.respDailyRewardGambleChance.emplace().hasWon = winsTodaysGamble(call);
}

void claimDailyReward(Call& call)
{
    Player& player = call.player;
    const int position = dueDay(player);
    const proto::DailyRewardsTO& day = call.world.content().dailyRewards.at(position);

    int factor = 1;
    if (call.request.reqDailyRewardClaimed->hasGambled) {
        require(day.gambleEnabled && (day.coinsCost || day.gemsCost), "there is no gamble today");
        // A day that has both costs is paid in coins.
        player.spend(day.coinsCost ? proto::Currency::CurrencyCoins : proto::Currency::CurrencyGems,
                     day.coinsCost ? *day.coinsCost : *day.gemsCost);
        // A lost gamble still pays the plain reward; only the price is gone.
        factor = winsTheShownGamble(call) ? 2 : 1;
    }

    auto& reply = call.reply.respDailyRewardClaimed.emplace();
    for (const auto& reward : day.rewards) {
        using enum proto::DailyRewardsType;
        const int amount = reward.amount * factor;
        switch (reward.type) {
        case DailyReward_Card: grantCopies(player, reward.rewardId.value(), amount, reply.generatedIds); break;
        case DailyReward_Resource: player.addResource(reward.rewardId.value(), amount); break;
        // The factor has no effect on a tarot, which is unlocked rather than counted.
        case DailyReward_Tarot: player.unlockTarot(reward.rewardId.value()); break;
        case DailyReward_Coins: player.addCoins(amount); break;
        case DailyReward_Gems: player.addGems(amount); break;
        }
    }
    // Written only after the gamble is settled, since dueDay and winsTheShownGamble work from the
    // previous claim.
    reply.claimedRewardId = player.profile().lastClaimedRewardId = position + 1;
    reply.claimTime = player.profile().lastDailyRewardClaimTime = player.now();
}

void claimCollection(Call& call)
{
    Player& player = call.player;
    const proto::CardCollectionTO& collection =
        call.world.collection(call.request.reqCardCollectionRewardCollected->id);
    require(!contains(player.state().claimedRewardCollectionIds, collection.id), collection.id + " has been claimed");
    // Cards that the book does not count cannot hold a claim up. Having owned a card once is
    // enough, even if it has since been used as material.
    for (const auto& id : collection.cardIds)
        require(!countsInBook(call.world, id) || contains(player.tokens().ownedCardRefId, id), id + " was never owned");

    auto& reply = call.reply.respCardCollectionRewardCollected.emplace();
    for (const auto& reward : collection.cardCollectionRewards) {
        using enum proto::CardCollectionRewardsType;
        switch (reward.type) {
        case CardCollection_Card:
            grantCopies(player, reward.rewardId.value(), reward.amount, reply.generatedIds);
            break;
        case CardCollection_Resource: player.addResource(reward.rewardId.value(), reward.amount); break;
        case CardCollection_Tarot: player.unlockTarot(reward.rewardId.value()); break;
        case CardCollection_Coins: player.addCoins(reward.amount); break;
        case CardCollection_Gems: player.addGems(reward.amount); break;
        }
    }
    player.state().claimedRewardCollectionIds.push_back(collection.id);
    reply.collectionId = collection.id;
}

} // namespace tarrowind::devserver
