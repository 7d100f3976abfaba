#include "game/events/BuyEnergyEvent.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/Stamina.h"
#include "journeys/soak/SoakSettings.h"
#include "journeys/soak/WayToTheMap.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/Journey.h"

#include <fmt/format.h>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace tarrowind {

namespace {

double heapBytesInUse()
{
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
}

/// The server runs in this process too, and keeps a history of what it was sent. A copy shows how large that is.
double heapBytesOfTheGame(Driver& game)
{
    const double total = heapBytesInUse();
    const auto history = std::pair(game.server().requests(), game.host().posts());
    return total - (heapBytesInUse() - total);
}

/// Entering from the map leaves the price to the entry screen; the walk pays for a refill first, as a player
/// takes the refill offer.
void buyStaminaIfShort(Driver& game, const std::string& locationId)
{
    const int cost = GameContent::instance().getMapLocation(locationId)->energyCost;
    if (canPayStamina(game.player(), cost))
        return;
    // What the refill offer's button sends.
    const RefillOffer offer = refillOfferFor(game.player());
    game.dispatch(BuyEnergyEvent(BuyEnergyEvent::BUY, offer.energy, offer.gems));
    // The stamina comes with the reply.
    game.waitUntil("the refill's reply", [&] { return canPayStamina(game.player(), cost); });
}

} // namespace

using Soak = Journey;

TEST_F(Soak, BattlesInARowLeaveNothingBehind)
{
    constexpr double ALLOWED_GROWTH = 0.02;
    constexpr double UNTIL_THE_SOUNDS_END = 10'000;
    const int battles = soakSetting("SOAK_BATTLES", 4);
    game.start("all");
    findTheMap(game);
    const auto fight = [&] {
        buyStaminaIfShort(game, "theOldTower");
        enterLocation(game, "theOldTower");
        findTheMap(game);
        game.runFor(UNTIL_THE_SOUNDS_END);
        game.expectInSyncWithServer();
        game.errors.clearLog();
    };

    fight();
    const auto objects = liveObjectsByClass();
    const double bytes = heapBytesOfTheGame(game);
    for (int battle = 1; battle < battles; ++battle)
        fight();

    const double growth = heapBytesOfTheGame(game) / bytes - 1;
    EXPECT_EQ(liveObjectsByClass(), objects);
    EXPECT_LT(growth, ALLOWED_GROWTH);
    fmt::print("tally: {} battles, after which {} objects lived and the heap of {:.1f} MB had grown by {:.2f}%\n",
               battles, liveObjectCount(), bytes / 1e6, 100 * growth);
}

} // namespace tarrowind
