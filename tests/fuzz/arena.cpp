// The arena's replies: its matches stored on the player and read as the arena's screens read them, a held layer's
// harvest, a quick combat's verdict and the end of an arena battle, each applied within the game's bounds or refused.

#include "fuzz/Fuzz.h"
#include "fuzz/Game.h"
#include "game/model/player/PlayerProfile.h"
#include "game/model/pvp/PvPMapMatch.h"
#include "game/model/rewards/BattleRewardData.h"

namespace tarrowind {

namespace {

void storeMatches(std::span<const proto::PvPMapMatchTO> matches)
{
    auto& player = signedInPlayer();
    for (const auto& match : matches)
        player.addPvPLocationMatch(match);
    for (const auto& match : matches) {
        const auto stored = player.getPvPLocationMatch(match.refId);
        require(stored != nullptr, "a match is kept under its location");
        stored->getMasterLayer();
        for (const auto& layer : stored->pvpMapLayers())
            (void)layer;
    }
}

void apply(const proto::BaseResp& reply)
{
    if (reply.respMapMatchMaking)
        storeMatches(reply.respMapMatchMaking->matchedMaps);
    if (reply.respRefreshPvPMatch)
        storeMatches(reply.respRefreshPvPMatch->matchedMaps);
    if (reply.respClaimPvPHarvest && reply.respClaimPvPHarvest->pvpOccupy)
        signedInProfile().setOccupiedLocation(*reply.respClaimPvPHarvest->pvpOccupy);
    if (reply.respPvPExitLocation && reply.respPvPExitLocation->pvpOccupy)
        signedInProfile().setOccupiedLocation(*reply.respPvPExitLocation->pvpOccupy);
    if (reply.respQuickCombat)
        BattleRewardData rewards(reply.respQuickCombat->rewards);
}

} // namespace

void fuzz(std::string_view input)
{
    applyReply(input, [](const proto::BaseResp& reply) {
        try {
            apply(reply);
        } catch (const std::runtime_error&) {
            // A reply that the game cannot apply is refused with the server-error popup.
        }
    });
}

} // namespace tarrowind
