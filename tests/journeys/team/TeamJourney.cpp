/*
 * Plays the Team screen and the swap screen behind it: switching teams, choosing a slot and a
 * card, swapping, removing and going back. Taps change the game's state, and the tests compare the
 * labels with totals worked out from the cards, and the team's ids with the expected order. The
 * swap screen keeps two choices, a slot and a card, and most steps depend on which of them is set
 * by then, so the taps can't be reordered freely. Several tests end by asking whether client and
 * server still agree.
 */
#include "game/features/team/EditTeamView.h"
#include "game/features/team/SwapTeamCharactersView.h"
#include "game/features/team/info/CharacterInfoView.h"
#include "game/features/team/stats/CompareCharactersStatsScreen.h"
#include "game/features/team/stats/SingleCharacterStatsScreen.h"
#include "game/features/team/stats/Stat.h"
#include "game/shell/team/CurrentTeamHorizontalBox.h"
#include "game/ui/popups/LeaderSkillInfoPopUp.h"
#include "game/ui/tiles/CharacterProfileItemRenderer.h"
#include "game/ui/tiles/SelectionBorder.h"
#include "journeys/team/TeamFixture.h"
#include "support/driver/BattleSteps.h"

namespace tarrowind {

namespace {

using TeamJourney = TeamFixture<Journey>;
using TeamOnEachScreen = TeamFixture<JourneyOnEachScreen>;
// GoogleTest runs a TEST_P body once for each value given here. The TEST_F ones of TeamJourney run
// once.
INSTANTIATE_TEST_SUITE_P(Screens, TeamOnEachScreen, EACH_SCREEN);

TEST_P(TeamOnEachScreen, SwitchingTeamsChangesSlotsLeaderSkillAndTotals)
{
    startWithTeams({{RUSTY_RAIN, LANTERN, REED_WHISPER, GREY_HOWL}, {LANTERN, MOSS_BACK}, {PIKE_WARDEN}});
    go("button_team");
    screenshot("team-edit");
    // Reads the texts anew at each call, so the same lambda serves after every switch. The health
    // is the second text and the last one is a decimal.
    const auto totals = [&] { return game.texts(game.find("teamTotals").get()); };
    const auto health = [&] { return totals().at(1); };
    EXPECT_TRUE(game.shows("Rusty Rain", game.find("teamSlot1").get()));
    EXPECT_TRUE(game.shows("Iron Wall"));

    go("team2");
    EXPECT_TRUE(game.find("leaderBanner", game.find("teamSlot1").get()));
    EXPECT_FALSE(game.find("leaderBanner", game.find("teamSlot2").get()));
    EXPECT_TRUE(game.shows("Moss Back", game.find("teamSlot2").get()));
    EXPECT_TRUE(game.texts(game.find("teamSlot3").get()).empty());
    EXPECT_TRUE(game.shows("War Banner"));
    // A plain sum of the two cards: the leader skill that is shown adds nothing to this total.
    EXPECT_EQ(health(), std::to_string(card(LANTERN).getHealth() + card(MOSS_BACK).getHealth()));

    go("team3");
    screenshot("team-edit-no-skill");
    EXPECT_TRUE(game.shows("has no leader skill"));
    EXPECT_FALSE(game.find("leaderSkillImage"));

    // Three teams were set up, so the fifth is empty. The second tap is on the team already chosen
    // and must not be reported again.
    go("team5");
    go("team5");
    EXPECT_TRUE(game.shows("None"));
    EXPECT_EQ(health(), "0");
    EXPECT_EQ(totals().back(), "0.0");

    Ids reported;
    for (const auto& audit : audits(game, proto::AuditChangeType::SwitchTeam))
        reported.push_back(audit.switchTeamAuditChange->activeTeam);
    // Teams are reported from 0, so team2 is 1 and team5 is 4. The leading 0 is there without a
    // tap on team1, and the repeated tap adds nothing.
    EXPECT_EQ(reported, (Ids{0, 1, 2, 4}));
    game.expectInSyncWithServer();
}

TEST_P(TeamOnEachScreen, TwoTapsSwapACardInAndItIsStillThereAfterARestart)
{
    game.start();
    openSwapScreen();
    screenshot("team-swap");
    // Named by the word of the Team screen that opens it, not by another one.
    EXPECT_TRUE(game.shows("Team members"));

    // The screen was opened from the first slot, so this card is weighed against RUSTY_RAIN. One
    // tap chooses it and leaves the team as it was.
    tapCard(HEDGE_ARCHER);
    screenshot("team-compare");
    EXPECT_EQ(team().front(), RUSTY_RAIN);
    // One border for the slot and one for the card. After the swap the slot's remains.
    EXPECT_EQ(game.findAll<SelectionBorder>().size(), 2u);

    // The archer is weaker than the knight, but attacks sooner.
    const int healthLost = card(RUSTY_RAIN).getHealth() - card(HEDGE_ARCHER).getHealth();
    // Say the total is 500, the knight has 120 and the archer 90: 30 are lost, and the labels read
    // "(-30)" and "(470)". The minus sign is written by hand below, so this works while the archer
    // has less health than the knight.
    const int healthAfter = game.profile().getTotalHeath() - healthLost;
    EXPECT_EQ(label("differenceHP").text(), "(-" + std::to_string(healthLost) + ")");
    EXPECT_EQ(label("projectedHP").text(), "(" + std::to_string(healthAfter) + ")");
    for (const std::string row : {"difference", "projected"}) {
        EXPECT_EQ(label(row + "HP").textRenderer().textFormat().color, Stat::DIFFERENCE_NEGATIVE);
        EXPECT_EQ(label(row + "SPD").textRenderer().textFormat().color, Stat::DIFFERENCE_POSITIVE);
    }

    tapCard(HEDGE_ARCHER);
    const Ids swapped{HEDGE_ARCHER, LANTERN, REED_WHISPER, GREY_HOWL};
    EXPECT_EQ(team(), swapped);
    EXPECT_EQ(label("totalHP").text(), std::to_string(healthAfter));
    EXPECT_TRUE(game.shows("Rusty Rain", game.find("cardList").get()));
    EXPECT_EQ(game.findAll<SelectionBorder>().size(), 1u);

    // Nothing here saves by hand: the swap has this short run to be kept before the game restarts.
    game.runFor(100);
    game.restart();
    EXPECT_EQ(team(), swapped);
}

TEST_F(TeamJourney, TheSelectedSlotDecidesWhereACardGoes)
{
    startWithTeams({{RUSTY_RAIN, LANTERN}});
    openSwapScreen();
    const auto row = game.find<CurrentTeamHorizontalBox>();

    go("currentSlot4");
    // The team has two members, so a tap on the fourth slot selects the first free one, index 2. A
    // team has no gaps.
    EXPECT_EQ(row->teamList().selectedIndex(), 2);
    tapCard(MOSS_BACK, 2);
    EXPECT_EQ(team(), (Ids{RUSTY_RAIN, LANTERN, MOSS_BACK}));
    // The panel stayed on the screen throughout, and still has the new totals.
    EXPECT_EQ(label("totalHP").text(), std::to_string(game.profile().getTotalHeath()));

    // A slot tapped between the two taps takes the focus, so it takes a third to swap.
    tapCard(PEARL_DIVER);
    go("currentSlot4");
    tapCard(PEARL_DIVER);
    // The choice of the card was dropped by the tap on the slot, so the tap above counts as a
    // first one.
    EXPECT_EQ(team().size(), 3u);
    tapCard(PEARL_DIVER);
    EXPECT_EQ(team(), (Ids{RUSTY_RAIN, LANTERN, MOSS_BACK, PEARL_DIVER}));

    // With no slot selected, a full team loses its last member.
    go("currentSlot1");
    tapCard(GREY_HOWL);
    // Drops the slot as well as the card. If slot 1 were still selected, the swap below would
    // replace RUSTY_RAIN and not PEARL_DIVER.
    go("clearSelections");
    EXPECT_FALSE(game.find<CompareCharactersStatsScreen>() || game.find<SingleCharacterStatsScreen>());
    tapCard(GREY_HOWL, 2);
    EXPECT_EQ(team(), (Ids{RUSTY_RAIN, LANTERN, MOSS_BACK, GREY_HOWL}));
    game.expectInSyncWithServer();
}

TEST_F(TeamJourney, RemovingMovesTheOthersUpAndCanEmptyTheTeam)
{
    startWithTeams({{RUSTY_RAIN, LANTERN, GREY_HOWL}});
    openSwapScreen();
    const auto row = game.find<CurrentTeamHorizontalBox>();

    go("removeFromSlot1");
    EXPECT_EQ(team(), (Ids{LANTERN, GREY_HOWL}));
    // Index 1 is where GREY_HOWL stands after moving up.
    EXPECT_EQ(row->teamList().selectedIndex(), 1);
    EXPECT_EQ(label("totalHP").text(), std::to_string(game.profile().getTotalHeath()));

    // The others move up each time, so tapping the same slot twice removes LANTERN and then
    // GREY_HOWL.
    go("removeFromSlot1");
    go("removeFromSlot1");
    EXPECT_EQ(team(), Ids{});
    game.expectInSyncWithServer();

    tapCard(MOSS_BACK, 2);
    EXPECT_EQ(team(), Ids{MOSS_BACK});
}

TEST_F(TeamJourney, SwitchingTeamsDropsTheChosenCardAndKeepsTheSlot)
{
    startWithTeams({{RUSTY_RAIN, LANTERN}, {GREY_HOWL, MOSS_BACK}});
    openSwapScreen();
    go("currentSlot2");
    tapCard(PEARL_DIVER);

    go("team2");
    // Slot 2 stays selected and now holds MOSS_BACK of the other team, whose skill this is. The
    // panel for a single card shows that PEARL_DIVER is no longer chosen, or there would be a
    // comparison.
    EXPECT_TRUE(game.shows("Berserker", game.waitFor<SingleCharacterStatsScreen>().get()));
    // LANTERN belongs to the first team too. A card may be in several teams, and the first must
    // come back unchanged below.
    tapCard(LANTERN, 2);
    EXPECT_EQ(team(), (Ids{GREY_HOWL, LANTERN}));

    go("team1");
    EXPECT_EQ(team(), (Ids{RUSTY_RAIN, LANTERN}));
    game.expectInSyncWithServer();
}

TEST_F(TeamJourney, BackRestoresTheSlotAndTheChosenCardAndNothingIsLeftBehind)
{
    startWithTeams({{RUSTY_RAIN, LANTERN}});
    // Changes nothing in the team, so it can be run again from the same state.
    const auto visit = [&] {
        openSwapScreen();
        go("currentSlot3");
        tapCard(MOSS_BACK);
        go("infoButton");
        EXPECT_TRUE(game.shows("Moss Back", game.waitFor<CharacterInfoView>().get()));

        go("back");
        // The third slot is empty, so the chosen card is shown alone.
        EXPECT_EQ(game.waitFor<CurrentTeamHorizontalBox>()->teamList().selectedIndex(), 2);
        EXPECT_TRUE(game.shows("Berserker", game.waitFor<SingleCharacterStatsScreen>().get()));
        // Comparing needs a member in the slot and a chosen card, so this panel appears only if
        // the card is still chosen after coming back.
        go("currentSlot1");
        game.waitFor<CompareCharactersStatsScreen>();

        go("back");
        game.waitFor<EditTeamView>();
        go("leaderSkillImage");
        game.waitFor<LeaderSkillInfoPopUp>();
        game.screenshot("team-leader-skill");
        go("closeButton");
        go("close");
        game.waitUntilGone<EditTeamView>();
    };

    // The first visit may create things that are kept for good, so the count starts after it. What
    // the second adds is left behind.
    visit();
    auto before = liveObjectsByClass();
    visit();
    auto after = liveObjectsByClass();
    // A name that isn't counted reads as 0 below, and 0 equals 0. This makes sure that the names
    // are the ones in use.
    ASSERT_TRUE(before.contains("Label"));
    for (const char* view : {"Label", "Button", "LayoutGroup", "CharacterCard"})
        EXPECT_EQ(after[view], before[view]) << view;
    EXPECT_EQ(after["CardFace"], 0);
}

TEST_F(TeamJourney, WithEveryCardInTheTeamTheListSaysSo)
{
    // Keeps the first four cards, which are the whole first team, so nobody is left to offer.
    editProfile([](proto::PlayerProfileTO& profile) { profile.cards.resize(4); });
    game.start();
    openSwapScreen();
    EXPECT_TRUE(game.shows("No other heroes"));

    go("removeFromSlot4");
    EXPECT_FALSE(game.shows("No other heroes"));
}

} // namespace

} // namespace tarrowind
