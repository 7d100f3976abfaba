/*
 * Sends a request to the function that answers its type. The handlers share one signature: each
 * gets the whole call and leaves its result there, so nothing is returned from here. There is no
 * catch, so whatever a handler throws goes on to the caller, just as the Refusal for a type
 * without a case does.
 */
#include "devserver/operations/Operations.h"

namespace tarrowind::devserver {

void runOperation(Call& call)
{
    using enum proto::ReqRepType;
    switch (call.request.type) {
    // Returning the void call ends the case, so no operation can fall through into the next.
    case SyncPlayer: return syncPlayer(call);
    case GetPlayer: return getPlayer(call);
    case GetPlayerByAccountId: return getPlayerByAccountId(call);
    case AccountReset: return resetAccount(call);
    case LangChange: return changeLanguage(call);
    case LinkedAccountConflictCheck: return checkLinkedAccount(call);
    case AuditChange: return applyAudits(call);
    case EnterLocation: return enterLocation(call);
    case ExitLocation: return exitLocation(call);
    case PvPExitLocation: return exitPvPLocation(call);
    case QuickCombat: return quickCombat(call);
    case MapMatchMaking: return makeMatches(call);
    case RefreshPvPMatch: return refreshMatches(call);
    case ClaimPvPHarvest: return claimHarvest(call);
    case BuyRandomCardByResource: return drawCard(call);
    case BuyRandomBulkCardByResource: return drawCardsInBulk(call);
    case BuyEnergyByGems: return buyEnergy(call);
    case RefillTarot: return refillTarot(call);
    case BuyShopProduct: return buyProduct(call);
    case CurrentFlashSale: return findFlashSale(call);
    case ShopCharacterCards: return listCardProducts(call);
    case EvolveCharacter: return evolveCard(call);
    case DailyRewardGambleChance: return rollDailyGamble(call);
    case DailyRewardClaimed: return claimDailyReward(call);
    case CardCollectionRewardCollected: return claimCollection(call);
    case LeaderboardList: return listLeaderboards(call);
    case LeaderboardListMonth: return listPastMonth(call);
    case LeaderboardListWeek: return listPastWeek(call);
    // Also reached by types that the enum has but this switch does not list, so a new handler
    // stays unreachable until it gets its case above.
    default: throw Refusal("unknown operation");
    }
}

} // namespace tarrowind::devserver
