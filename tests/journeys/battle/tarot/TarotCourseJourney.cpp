/*
 * Follows tarot cards through the course of a battle: when the button takes a tap, what a use
 * costs, how cards meet victory, pause, reload and broken content, and what is left after the
 * battle. Most tests set up both sides with fightWith and then play the player's card by a tap or
 * the enemies' by playEnemiesCard. The recorded battle states tell which phases were passed. Where
 * one test needs several battles, abandonBattle ends each before the next is set up.
 */
#include "engine/ui/PopUpManager.h"
#include "game/features/battle/ArtValidator.h"
#include "game/model/player/GamePlayer.h"
#include "journeys/battle/tarot/TarotFixture.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {
namespace {

using testing::ElementsAre;

using TarotJourney = TarotFixture;
using TarotOnEachScreen = JourneyOnEachScreen;

INSTANTIATE_TEST_SUITE_P(, TarotOnEachScreen, EACH_SCREEN);

TEST_P(TarotOnEachScreen, ATapPlaysTheActivationAndSpendsOneUse)
{
    game.start("all");
    equipTarot(game, "theHighPriestess");
    // Counted before the location is entered, as the figure to compare with after the fight.
    const int uses = game.profile().equippedTarotCard()->numCardsLeft();
    enterLocation(game, "theOldTower");
    game.runFor(600);
    screenshot("tarot-button");

    const auto place = touchablePoint(*game.waitFor("tarotButton"));
    ASSERT_TRUE(place);
    game.tapAt(*place);
    // The second tap hits the same spot at once. The single audit entry and the count of uses - 1
    // below prove that it costs nothing more.
    game.tapAt(*place);
    game.runFor(2450);
    EXPECT_TRUE(game.shows("THE HIGH PRIESTESS"));
    EXPECT_FALSE(game.find("tarotButton"));
    screenshot("tarot-card");
    game.runFor(1100);
    screenshot("tarot-broken");
    // The pauses add up from the taps: the name shows at 2450 ms, the effect still runs at 3850 ms
    // and is gone at 4150 ms.
    game.runFor(300);
    EXPECT_TRUE(game.find<TarotActivatedEffect>());
    game.runFor(300);
    EXPECT_FALSE(game.find<TarotActivatedEffect>());

    fightUntilScene(game);
    EXPECT_EQ(audits(game, proto::AuditChangeType::BattleUseTarot).size(), 1u);
    EXPECT_EQ(game.profile().equippedTarotCard()->numCardsLeft(), uses - 1);
    game.expectInSyncWithServer();
}

TEST_F(TarotJourney, TheButtonWorksOnlyInTheFightAndOnlyForACardThatCanAct)
{
    fightWith("death", {standing("pikeWarden"), standing("dustPaw")}, "theEmperor", {standing("towerRat")});
    // Death needs a fallen ally, and both still stand, so this tap must change nothing.
    game.tap("tarotButton");
    game.runFor(600);
    game.screenshot("tarot-corners");
    const Point place = touchablePoint(*game.waitFor("tarotButton")).value();
    EXPECT_EQ(service().getState(), BattleService::BATTLE) << "nobody has fallen";

    hero(1).setCurrentHealth(0);
    game.tap("pause");
    // The pause hides the button, so the tap goes to its remembered place on the screen. Although
    // an ally has fallen by now, no use may be reported.
    game.tapAt(place);
    game.runFor(600);
    EXPECT_FALSE(game.find("tarotButton"));
    EXPECT_FALSE(game.find("enemyTarot"));
    EXPECT_EQ(usesReported(), 0u);

    game.tap("resume");
    game.waitFor("enemyTarot");
    game.tap("tarotButton");
    EXPECT_EQ(usesReported(), 1u);
    abandonBattle(game);

    fightWith("theTower", {standing("pikeWarden")}, "", {standing("towerRat")});
    game.runFor(600);
    // The place comes from the battle before, since the button stands in the same spot.
    game.tapAt(place);
    EXPECT_TRUE(game.find("tarotButton"));
    EXPECT_EQ(service().getState(), BattleService::BATTLE) << "a passive card takes no tap";
}

TEST_F(TarotJourney, NoUseIsSpentOnceASideHasFallen)
{
    for (const bool hasWon : {true, false}) {
        fightWith("theFool", {standing("pikeWarden")}, "", {standing("towerRat")});
        game.waitFor("tarotButton");
        const int uses = game.profile().equippedTarotCard()->numCardsLeft();

        // The fall and the click share one turn of the loop, so the battle has no turn in between
        // to react to the fall. The click goes straight to the service for the same reason: a tap
        // would need turns of its own.
        game.loop().turn([&] {
            (hasWon ? enemy() : hero()).setCurrentHealth(0);
            service().playerTarotService()->onTarotButtonClicked();
        });

        EXPECT_EQ(game.profile().equippedTarotCard()->numCardsLeft(), uses) << "won: " << hasWon;
        abandonBattle(game);
    }
}

TEST_F(TarotJourney, TheHierophantRevertsBeforeTheVictoryIsCelebrated)
{
    fightWith("theHierophant", {standing("hedgeArcher")}, "", {standing("towerRat")});
    game.tap("tarotButton");
    waitForTheFightToGoOn();
    // Forgets the states of the card's first activation, so the list below starts with the enemy's
    // fall.
    states.clear();
    enemy().setCurrentHealth(0);

    game.waitUntil("the card's end", [&] { return service().playerTarotService()->isComplete(); });
    waitForBattleState(game, BattleService::VICTORY);
    // The first victory is broken off for the change back, and only the last one leads to the
    // closing scene. By then the hero is itself again.
    EXPECT_THAT(states, ElementsAre("victory", "tarot", "battle", "tarot", "battle", "victory"));
    EXPECT_EQ(hero().card().getRefId(), "hedgeArcher");
    game.waitForScene("BATTLE_COMPLETE");
}

TEST_F(TarotJourney, AnEnemyWhoseHierophantTheTowerStoppedFightsOnAsTheBorrowedCard)
{
    // From a bow to a sword, in the middle of a shot.
    keepOnlyRarest("queenIsolde");
    // A million health keeps the hero alive through the long wait below, and the slow bowman
    // leaves time to catch it in a shot.
    fightWith("theTower", {standing("pikeWarden", 1'000'000, 1'000'000)}, "theHierophant",
              {fighter("banditBowman", {.speed = 0.2})});
    waitFor(enemy(), State::RANGED_ATTACK_BEGIN);
    playEnemiesCard();
    game.waitUntil("the Tower's end", [&] { return service().playerTarotService()->isComplete(); });

    // The Tower ends the enemy's card after the change has already happened, so the fighter keeps
    // the borrowed shape.
    EXPECT_EQ(enemy().card().getRefId(), "queenIsolde");
    EXPECT_TRUE(ArtValidator::hasNeededLabels(enemy()));
    // The melee state proves that the fighter really attacks with the new weapon and is not stuck
    // in the broken-off shot.
    waitFor(enemy(), State::COMEBACK_FROM_MELEE_ATTACK);
    // Longer than the 20 seconds after which an undisturbed Hierophant changes its fighter back.
    game.runFor(25'000);
    EXPECT_EQ(enemy().card().getRefId(), "queenIsolde");
}

TEST_F(TarotJourney, ACardWithoutUsablePropertiesIsReportedAndLeftOut)
{
    // In turn: the second property is missing, its formula cannot be parsed, and the first
    // property is missing.
    for (const char* properties : {R"({"healthBoost": 1})", R"({"healthBoost": 1, "attackDefenseBoost": "1 +* ("})",
                                   R"({"attackDefenseBoost": "2"})"}) {
        std::ranges::find(content.tarots, "strength", &proto::TarotTemplateTO::id)->properties = properties;
        // The edit touches the test's own copy, so it has to be installed again before each fight.
        installContent();
        game.errors.expect("");
        fightWith("", {standing("pikeWarden")}, "strength", {standing("towerRat"), standing("cryptBat")});
        playEnemiesCard();

        // Read directly after the card is played: it counts as complete at once, and the fight
        // does not leave its normal state.
        EXPECT_TRUE(service().enemyTarotService()->isComplete()) << properties;
        EXPECT_EQ(service().getState(), BattleService::BATTLE) << properties;
        abandonBattle(game);
    }
}

TEST_F(TarotJourney, ACardThatCannotActReturnsTheBattleToFighting)
{
    game.errors.expect("Nobody has fallen");
    // The player's button would refuse this tap, but the enemies' card is played regardless. It
    // reports the error and must still give the battle back.
    fightWith("", {standing("pikeWarden")}, "death", {standing("towerRat")});
    playEnemiesCard();
    waitForTheFightToGoOn();
    EXPECT_TRUE(service().enemyTarotService()->isComplete());
    abandonBattle(game);

    game.errors.expect("no card to change into");
    keepOnlyRarest("");
    fightWith("theHierophant", {standing("pikeWarden", 400)}, "", {standing("towerRat")});
    game.tap("tarotButton");
    waitForTheFightToGoOn();
    // The failed change costs the hero nothing: its 400 health stays as it was set.
    EXPECT_EQ(hero().currentHealth(), 400);
}

TEST_F(TarotJourney, AHeroStaysItselfWhenTheBorrowedCardsArtIsMissing)
{
    // The card stays in the content and can still be chosen. Only its picture is missing, so the
    // failure comes at the moment of the change.
    std::ranges::find(content.cards, "emberDrake", &proto::CardTemplateTO::id)->graphicId = "neverDrawn";
    keepOnlyRarest("emberDrake");
    game.errors.expect("neverDrawn");
    fightWith("theHierophant", {standing("pikeWarden", 400)}, "", {standing("towerRat")});
    game.tap("tarotButton");
    waitForTheFightToGoOn();

    EXPECT_TRUE(service().playerTarotService()->isComplete());
    EXPECT_EQ(hero().card().getRefId(), "pikeWarden");
    EXPECT_EQ(hero().currentHealth(), 400);
    // The attack must be the hero's own as well, with nothing left over from the change that was
    // given up.
    EXPECT_EQ(hero().stats().currentAttack, 101);
}

struct InterruptedTarot : TarotFixture, testing::WithParamInterface<std::string> {
    void playFor(double duration)
    {
        // A card's uses are counted on both sides, so both records are cleared. Otherwise a later
        // round of the same test could find the card already used up.
        game.player().resetTarotUsedTimes(GetParam());
        game.server().editAccount(
            [](proto::StoredAccount& account) { account.progress->state->tarotUsedTimes.clear(); });
        // The fallen second fighter is there for Death, which could not be played without one.
        fightWith(GetParam(), {standing("pikeWarden"), standing("dustPaw", 0)}, "", {standing("towerRat")});
        // Only activated cards wait for a tap; the others start by themselves.
        if (game.profile().equippedTarotCard()->isActivated())
            game.tap("tarotButton");
        game.runFor(duration);
    }
};

INSTANTIATE_TEST_SUITE_P(, InterruptedTarot, testing::Values("theHierophant", "theMoon", "death", "theEmpress"),
                         [](const auto& info) { return info.param; });

TEST_P(InterruptedTarot, NothingOfItOutlivesTheBattle)
{
    // While it loads, while its card shows, among its particles, and in the pause after them.
    for (const double duration : {0, 1500, 4200, 5600}) {
        playFor(duration);
        // Cleared just before the battle is left, so that whatever appears in the next 5 seconds
        // comes from a timer or effect that outlived it.
        states.clear();
        abandonBattle(game);
        game.runFor(5000);

        EXPECT_THAT(states, testing::IsEmpty()) << duration;
        // Counts living objects by class name, so a forgotten reference shows up even when it no
        // longer does anything.
        for (const auto& [name, count] : liveObjectsByClass()) {
            const bool isOfTheBattle =
                name == "Character" || name.ends_with("TarotService") || name.ends_with("Effect");
            EXPECT_FALSE(isOfTheBattle && count > 0) << name << " after " << duration;
        }
    }
}

TEST_P(InterruptedTarot, AReloadResumesTheBattle)
{
    playFor(0);
    // The first reload comes right after the card is played, the second 4200 ms after it is played
    // again.
    for (const double duration : {0, 4200}) {
        game.runFor(duration);
        forceReload(game, 4000);
        waitForFight(game);
        // The tap needs the button, so it also shows that the resumed battle offers the card anew.
        if (duration == 0 && game.profile().equippedTarotCard()->isActivated())
            game.tap("tarotButton");
    }
    EXPECT_EQ(service().getState(), BattleService::BATTLE);
}

} // namespace
} // namespace tarrowind
