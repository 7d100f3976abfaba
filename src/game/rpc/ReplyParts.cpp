/*
 * Checks, operation by operation, that a successful reply carries the parts which its reader uses
 * untested. RequestManager::deliver asks before it calls onResponse, and on false it refuses the
 * reply, so the command's onSuccess never sees it.
 */
#include "game/rpc/ReplyParts.h"

#include "proto/Operations.h"

namespace tarrowind {

bool hasPartsForReader(proto::ReqRepType operation, const proto::BaseResp& reply)
{
    using enum proto::ReqRepType;
    switch (operation) {
    case AllInOneLogin: return reply.respAllInOneLogin.has_value();
    // Where the reader needs an inner part, the outer one is tested first, as it must be set
    // before it is dereferenced.
    case SyncPlayer: return reply.respSyncPlayer && reply.respSyncPlayer->playerState;
    case BuyRandomCardByResource:
        // An empty list of cards is refused like a missing payload; the bulk purchase below is
        // checked for its payload alone.
        return reply.respBuyRandomCardByResource && !reply.respBuyRandomCardByResource->cards.empty();
    case BuyRandomBulkCardByResource: return reply.respBuyBulkRandomCardByResource.has_value();
    case BuyEnergyByGems: return reply.respBuyEnergyByGems && reply.respBuyEnergyByGems->energy;
    case GetPlayer: return reply.respGetPlayer && reply.respGetPlayer->playerState;
    case GetPlayerByAccountId: return reply.respGetPlayerByAccountId && reply.respGetPlayerByAccountId->playerState;
    case AccountReset: return reply.respAccountReset.has_value();
    case RefillTarot: return reply.respRefillTarot.has_value();
    case LeaderboardList: return reply.respLeaderboardList && reply.respLeaderboardList->leaderboards;
    case BuyShopProduct: return reply.respBuyShopProduct.has_value();
    // A reply without its part tells of no sale.
    case CurrentFlashSale: return true;
    case CardCollectionRewardCollected: return reply.respCardCollectionRewardCollected.has_value();
    case EnterLocation:
        // ENTER_SUCCESS without a battle map is refused, while another result passes without one,
        // as there is no battle to build.
        return reply.respEnterLocation &&
               (reply.respEnterLocation->battleMap ||
                reply.respEnterLocation->result != proto::EnterLocationResult::ENTER_SUCCESS);
    case ExitLocation: return reply.respExitLocation.has_value();
    case PvPExitLocation: return reply.respPvPExitLocation.has_value();
    case QuickCombat: return reply.respQuickCombat.has_value();
    case MapMatchMaking: return reply.respMapMatchMaking.has_value();
    case ClaimPvPHarvest: return reply.respClaimPvPHarvest && reply.respClaimPvPHarvest->pvpOccupy;
    case RefreshPvPMatch: return reply.respRefreshPvPMatch.has_value();
    case DailyRewardGambleChance: return reply.respDailyRewardGambleChance.has_value();
    case DailyRewardClaimed: return reply.respDailyRewardClaimed.has_value();
    case LinkedAccountConflictCheck: return reply.respLinkedAccountConflictCheck.has_value();
    // An operation without a case of its own passes unchecked, so a new reader that dereferences
    // its part needs a case above.
    default:
        // Nothing reads the other replies, but for the past leaderboards, which may be missing.
        return true;
    }
}

} // namespace tarrowind
