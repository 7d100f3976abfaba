#include "game/features/collection/rewards/PendingCollectionClaims.h"

#include "game/core/Globals.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"

#include <set>

namespace tarrowind {

namespace {

/// A reload makes a new player and drops the requests in flight, so the claims of an older player are void.
struct Claims {
    std::weak_ptr<GamePlayer> player;
    std::set<std::string, std::less<>> ids;
};

Claims& currentClaims()
{
    auto& claims = global<Claims>();
    auto* player = AccountManager::instance().player();
    if (!player) {
        claims = {};
    } else if (claims.player.lock().get() != player) {
        claims.ids.clear();
        claims.player = weak(*player);
    }
    return claims;
}

} // namespace

bool PendingCollectionClaims::isPending(const std::string& collectionId)
{
    return currentClaims().ids.contains(collectionId);
}

void PendingCollectionClaims::add(const std::string& collectionId)
{
    currentClaims().ids.insert(collectionId);
}

void PendingCollectionClaims::remove(const std::string& collectionId)
{
    currentClaims().ids.erase(collectionId);
}

} // namespace tarrowind
