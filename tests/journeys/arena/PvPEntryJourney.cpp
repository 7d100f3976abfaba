/*
 * Checks the arena's entry screen: when it asks the server for a match, what it charges for an
 * attack, and when it lets the player attack at all. Tests that need a layer already held edit the
 * account before the game starts, and store a match before they open the screen. What the screen
 * asked for is read from the requests counted so far, and what it allows from the state of its two
 * attack buttons.
 */
#include "engine/context/EventBus.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ToggleButton.h"
#include "game/events/PvPEvents.h"
#include "game/features/arena/entry/GoToPvPContent.h"
#include "game/features/arena/harvest/HarvestInfoPopUp.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/controls/cards/TeamSwitcher.h"
#include "game/ui/controls/currency/SpendCurrencyButton.h"
#include "journeys/arena/ArenaSteps.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/Journey.h"
#include "support/driver/MapSteps.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {

namespace {

using proto::ReqRepType;

struct PvPEntry : JourneyOnEachScreen {
    void openEntryScreen()
    {
        tapMapLocation(game, "crownArena");
        game.waitFor<GoToPvPContent>();
    }

    // Counts from the start of the game, so the expected numbers add up over a test.
    std::size_t count(ReqRepType type) { return requestsOf(game, type).size(); }
    // Looked up anew at each call, so a test sees the button as it is at that moment.
    SpendCurrencyButton& button(const std::string& name) { return game.named<SpendCurrencyButton>(name); }

    // The member hides the free function of the same name, so the call has to name the namespace.
    void storeAMatch() { tarrowind::storeAMatch(game); }
};

// The match arrives at about 0 seconds. At 1 second no refresh has gone out, at 5.5 there is one,
// and at 10.5 there are two. The match making itself is never repeated.
TEST_P(PvPEntry, MatchMakingOnceThenARefreshFiveSecondsAfterEachAnswer)
{
    game.start("all");
    openEntryScreen();
    game.waitUntil("the match", [&] { return game.player().isPvPLocationMatchAvailable("crownArena"); });
    game.runFor(1000);
    screenshot("pvp-entry");
    EXPECT_EQ(count(ReqRepType::MapMatchMaking), 1u);
    EXPECT_EQ(count(ReqRepType::RefreshPvPMatch), 0u);
    EXPECT_TRUE(game.named<Button>("layers").isEnabled());
    EXPECT_TRUE(game.find("masterTeam"));

    game.runFor(4500);
    EXPECT_EQ(count(ReqRepType::RefreshPvPMatch), 1u);
    game.runFor(5000);
    EXPECT_EQ(count(ReqRepType::RefreshPvPMatch), 2u) << "one refresh for each answer";
    EXPECT_EQ(count(ReqRepType::MapMatchMaking), 1u);

    game.tap("help");
    game.waitFor<HarvestInfoPopUp>();
    game.runFor(500);
    screenshot("pvp-harvest-help");
    game.tap("closeButton");
    game.waitUntilGone<HarvestInfoPopUp>();
    game.runFor(1000);
    EXPECT_TRUE(game.find<GoToPvPContent>()) << "the screen under it stays";

    // Read just before the tap, so the drop of 200 is the price of this attack.
    const int coins = game.profile().coins();
    game.tap("attackForCoins");
    waitForFight(game);
    EXPECT_EQ(game.profile().coins(), coins - 200);
}

TEST_P(PvPEntry, TheMasterSeesTheCrownUntilADefeatTakesItAway)
{
    game.installAccount("all");
    game.server().editAccount([this](auto& account) {
        const auto now = static_cast<std::int64_t>(game.settings.virtualStartTime);
        // The layer is held from this very moment, and its number, 4, is the one that the screen
        // marks with the master's crown.
        account.progress->state->profile->pvpOccupyTO = {{"crownArena", 4, now}};
    });
    game.start();
    storeAMatch();
    openEntryScreen();
    game.waitFor("masterCrown");
    game.runFor(1000);
    screenshot("pvp-entry-master");
    // With no match stored, opening the screen would have asked for match making, as the test
    // above shows.
    EXPECT_EQ(count(ReqRepType::MapMatchMaking), 0u) << "a stored match is refreshed";
    EXPECT_FALSE(button("attackForCoins").isEnabled());
    EXPECT_FALSE(button("attackForGems").isEnabled());

    // The defeat comes from the server while the screen is open. Nothing is tapped, so the crown
    // and the disabled buttons must change by the notification alone.
    proto::NotificationTO defeat{.notificationType = proto::NotificationTypeTO::PvPDefeated};
    defeat.pvpDefeatedNotification.ensure().locationId = "crownArena";
    game.server().notify(defeat);
    game.waitUntil(
        "the crown's end", [&] { return !game.find("masterCrown"); }, 20'000);
    EXPECT_FALSE(game.profile().getOccupiedLocation("crownArena"));
    EXPECT_TRUE(button("attackForCoins").isEnabled());
    screenshot("pvp-entry-dethroned");
}

// Changing teams makes the screen look at its attack buttons again, and the occupied layer must
// still keep them disabled.
TEST_P(PvPEntry, ASwitchOfTeamsStillKeepsTheMasterFromAttacking)
{
    game.installAccount("all");
    game.server().editAccount([this](auto& account) {
        const auto now = static_cast<std::int64_t>(game.settings.virtualStartTime);
        auto& profile = *account.progress->state->profile;
        profile.pvpOccupyTO = {{"crownArena", 4, now}};
        // A second team as strong as the first.
        auto teams = profile.teamEntries;
        ASSERT_FALSE(teams.empty());
        // The second team has index 1 and the same cards. The first is made the active one, so
        // that tapping the second tab is a real change.
        profile.teamEntries = {teams.front(), {1, teams.front().teamCardIds}};
        profile.activeTeam = 0;
    });
    game.start();
    storeAMatch();
    openEntryScreen();
    game.waitFor("masterCrown");
    game.runFor(1000);

    // Searched inside the team switcher only, so toggle buttons elsewhere on the screen do not
    // shift the index.
    const auto tabs = game.findAll<ToggleButton>(game.find<TeamSwitcher>().get());
    ASSERT_GE(tabs.size(), 2u);
    game.tap(*tabs[1]);
    game.runFor(500);
    EXPECT_EQ(game.profile().activeTeamIndex(), 1);
    // Rules out an empty team as the reason for the disabled buttons below.
    EXPECT_FALSE(game.profile().isTeamEmpty());
    EXPECT_FALSE(button("attackForCoins").isEnabled()) << "the master may not pay to attack his own layer";
    EXPECT_FALSE(button("attackForGems").isEnabled());
}

// Every test above runs once for each screen.
INSTANTIATE_TEST_SUITE_P(, PvPEntry, testing::Values("phone", "tablet"));

} // namespace

} // namespace tarrowind
