#include "game/events/BuyEnergyEvent.h"
#include "game/events/MenuEvents.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerProfile.h"
#include "game/model/player/Stamina.h"
#include "game/shell/MenuScreens.h"
#include "game/shell/menu/MenuContent.h"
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

/// What each screen is shown with, as the button that leads to it gives it.
MenuData dataFor(Driver& game, MenuId screen)
{
    switch (screen) {
    case MenuId::CHARACTER_INFO:
    case MenuId::ENCHANT:
    case MenuId::SELECT_EVOLVE_CARDS: {
        const auto& team = game.profile().currentTeamCharacterIds();
        return {.card = game.profile().getCharacters().at(team.at(0))};
    }
    case MenuId::GO_TO_BATTLE: return {.locationId = "theOldTower"};
    case MenuId::BATTLE_TIMED_LOCATION: return {.locationId = "foundersFair"};
    case MenuId::PVP:
    case MenuId::PVP_LAYERS: return {.locationId = "crownArena"};
    default: return {};
    }
}

/// Each screen of the menu in turn, and each of the popups of the bars, and back to the map by their own buttons.
void tourTheMenu(Driver& game)
{
    constexpr double A_LOOK = 1500;
    std::vector<MenuId> screens;
    for (const auto& [screen, make] : MenuScreens::instance().rows)
        screens.push_back(screen);
    for (const MenuId screen : screens) {
        if (screen == MenuId::MAP || screen == MenuId::PREVIOUS)
            continue;
        SCOPED_TRACE(menuName(screen));
        game.dispatch(GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, screen, dataFor(game, screen)));
        game.waitFor<MenuContent>();
        game.runFor(A_LOOK);
        findTheMap(game);
    }
    for (const char* button : {"button_settings", "button_notif", "button_dailyReward"}) {
        SCOPED_TRACE(button);
        game.tap(button);
        game.runFor(A_LOOK);
        findTheMap(game);
    }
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

TEST_F(Soak, MenuRoundTripsLeaveNothingBehind)
{
    constexpr double ALLOWED_GROWTH = 0.02;
    const int roundTrips = soakSetting("SOAK_ROUND_TRIPS", 2);
    game.start("all");
    findTheMap(game);
    const auto roundTrip = [&] {
        tourTheMenu(game);
        game.expectInSyncWithServer();
        game.errors.clearLog();
    };

    // The first trip fills the caches of textures and texts.
    roundTrip();
    freeReleased();
    const auto objects = liveObjectsByClass();
    const double bytes = heapBytesOfTheGame(game);
    for (int trip = 1; trip < roundTrips; ++trip)
        roundTrip();

    freeReleased();
    const double growth = heapBytesOfTheGame(game) / bytes - 1;
    EXPECT_EQ(liveObjectsByClass(), objects);
    EXPECT_LT(growth, ALLOWED_GROWTH);
    fmt::print("tally: {} menu round trips, after which {} objects lived and the heap of {:.1f} MB had grown by "
               "{:.2f}%\n",
               roundTrips, liveObjectCount(), bytes / 1e6, 100 * growth);
}

} // namespace tarrowind
