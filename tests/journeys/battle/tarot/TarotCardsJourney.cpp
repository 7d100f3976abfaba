/*
 * Plays tarot cards one at a time, once held by the player and once by the enemies, and checks
 * their effect on health, stats, skills and battle states. A test sets up both teams with hold,
 * starts the card with play, picks an ally where the player has to, and waits for the effect and
 * for the fight to go on. The helpers own, others and card turn with the parameter, so the same
 * expectations serve both sides. Passive cards go without play, since they act without a tap or
 * not at all.
 */
#include "base/Random.h"
#include "game/features/battle/ArtValidator.h"
#include "game/features/battle/events/TarotEvents.h"
#include "game/features/battle/gestures/BattleSkillSelectLayer.h"
#include "game/model/cards/Skill.h"
#include "journeys/battle/tarot/TarotFixture.h"
#include "platform/Platform.h"
#include "support/driver/GestureSteps.h"

namespace tarrowind {
namespace {

using testing::ElementsAre;

/// Each rule is played by the player and by the enemies, and read from the holder's side.
struct TarotCardOfEitherSide : TarotFixture, testing::WithParamInterface<std::string> {
    bool isPlayers() const { return GetParam() == "player"; }

    // The first team belongs to the card's holder, whichever side that is. For the enemies the two
    // halves of the call to fightWith change places.
    void hold(const std::string& card, const Cards& own, const Cards& others = {standing("thornPelt", 100)})
    {
        if (isPlayers())
            fightWith(card, own, "", others);
        else
            fightWith("", others, card, own);
    }

    void play()
    {
        if (isPlayers())
            game.tap("tarotButton");
        else
            playEnemiesCard();
        waitForBattleState(game, BattleService::TAROT, 100);
    }

    /// The enemies choose for themselves.
    void pick(const Character& ally)
    {
        if (!isPlayers())
            return;
        // The layer has to be up, and has 300 ms to settle, before a tap on a fighter can count as
        // a choice.
        game.waitFor<BattleSkillSelectLayer>();
        game.runFor(300);
        screenshot("picking");
        tapFighter(game, ally);
    }

    /// Waits for the end of the activation, and on until the card's particles show.
    void watchTheDeed()
    {
        game.waitUntilGone<TarotActivatedEffect>();
        game.runFor(450);
        screenshot("deed");
    }

    void screenshot(const std::string& moment)
    {
        // A parameterised test's name ends in "/player" or "/enemy". That part is cut off because
        // a slash would split the file name, and the side is added again with a dash.
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        game.screenshot("tarot-" + test.substr(0, test.find('/')) + "-" + GetParam() + "-" + moment);
    }

    const Characters& ownTeam() { return isPlayers() ? model().playerCharacters() : model().currentEnemies(); }
    const Characters& others() { return isPlayers() ? model().currentEnemies() : model().playerCharacters(); }
    Character& own(std::size_t slot = 0) { return *ownTeam().at(slot); }
    BaseTarotService& card() { return *(isPlayers() ? service().playerTarotService() : service().enemyTarotService()); }

    void expectSpent()
    {
        EXPECT_TRUE(card().isComplete());
        // Uses are reported for the player's card alone; an enemy's card counts none.
        EXPECT_EQ(usesReported(), isPlayers() ? 1u : 0u);
        EXPECT_FALSE(game.find("tarotButton"));
        EXPECT_FALSE(game.find("enemyTarot"));
    }

    /// The Fool's draw is the first after the tap. It misfires up to 0.2.
    void playTheFool(const Cards& team, bool misfires)
    {
        std::uint64_t seed = 0;
        // Tries seeds from 0 until the first draw falls on the wanted side of 0.2. The result is
        // the same in every run, with no need to replace the generator.
        while ((Random(seed).next() <= 0.2) != misfires)
            ++seed;
        const auto rig = [this, seed] { game.platform().random().setSeed(seed); };
        // Reseeding on the tap itself discards whatever the fight has drawn until then. The
        // enemies' card has no tap, so the direct call after the setup serves that side.
        on(ClickUseTarotButtonEvent::TYPE, rig);
        hold("theFool", team);
        rig();
        play();
        watchTheDeed();
        waitForTheFightToGoOn();
    }
};

INSTANTIATE_TEST_SUITE_P(, TarotCardOfEitherSide, testing::Values("player", "enemy"),
                         [](const auto& info) { return info.param; });

TEST_P(TarotCardOfEitherSide, TheFoolHealsTheLastOfTheMostWounded)
{
    // The share of health decides, not the points: 50 of 100 is a half, while 200 of 1000 and 401
    // of 2005 are both a fifth. The last of the equals wins, and the fallen fighter is passed
    // over.
    playTheFool({standing("pikeWarden", 50, 100), standing("hedgeArcher", 200), standing("dustPaw", 401, 2005),
                 standing("mossBack", 0)},
                false);

    // The healing is half the maximum, rounded down: 2005 / 2 gives 1002.
    EXPECT_THAT(healthOf(ownTeam()), ElementsAre(50, 200, 401 + 1002, 0));
    EXPECT_THAT(healthOf(others()), ElementsAre(100));
    expectSpent();
}

TEST_P(TarotCardOfEitherSide, TheFoolMayMisfire)
{
    playTheFool({standing("pikeWarden", 200)}, true);

    EXPECT_THAT(healthOf(ownTeam()), ElementsAre(200));
    // The misfire heals the other side instead, by half of 1000: 100 becomes 600.
    EXPECT_THAT(healthOf(others()), ElementsAre(600));
}

TEST_P(TarotCardOfEitherSide, DeathRevivesAtTheCostOfTheFirstOfTheWeakest)
{
    // The enemies prefer their boss; the player picks it.
    hold("death", {standing("pikeWarden", 300), standing("mossBack", 0), standing("hollowWarden", 0),
                   standing("dustPaw", 300, 2000)});
    // Read before the card is played, because the revival raises it by a quarter.
    const int defence = own(2).stats().currentDefence;
    play();
    pick(own(2));
    watchTheDeed();
    waitForTheFightToGoOn();

    EXPECT_THAT(healthOf(ownTeam()), ElementsAre(100, 0, 500, 300));
    EXPECT_EQ(own(2).stats().currentAttack, 126);
    EXPECT_EQ(own(2).stats().currentDefence, defence * 5 / 4);
    waitFor(own(2), State::IDLE);
    expectSpent();
}

TEST_P(TarotCardOfEitherSide, StrengthSacrificesTheLivingToOneWhoMayHaveFallen)
{
    hold("strength",
         {standing("pikeWarden", 700), standing("hollowWarden", 0), standing("dustPaw", 300), standing("mossBack", 0)});
    play();
    pick(own(1));
    watchTheDeed();
    waitForTheFightToGoOn();

    // The health given up, 700 + 300, goes to the chosen fighter. The other fallen one has nothing
    // to give and does not count as a sacrifice.
    EXPECT_THAT(healthOf(ownTeam()), ElementsAre(0, 1000, 0, 0));
    // Two sacrifices, and once its own maximum in health: 1.75 times.
    EXPECT_EQ(own(1).stats().currentAttack, 176);
    expectSpent();
}

TEST_P(TarotCardOfEitherSide, TheHighPriestessReadiesTheSkillsAndDoublesOneCooldown)
{
    hold("theHighPriestess", {standing("pikeWarden"), standing("thornPelt"), standing("hedgeArcher", 0)},
         {standing("dustPaw")});
    play();
    watchTheDeed();
    waitForTheFightToGoOn();

    EXPECT_EQ(own(0).skillAttackTimeLeft(), 0);
    // The third fighter has fallen, yet its skill is made ready too.
    EXPECT_EQ(own(2).skillAttackTimeLeft(), 0);
    EXPECT_GT(others()[0]->skillAttackTimeLeft(), 0);
    // Restarting the cooldown by hand shows the doubled length without having to use the skill
    // first.
    own(0).resetSkillAttackTimeLeft();
    EXPECT_EQ(own(0).skillAttackTimeLeft(), 2 * own(0).skill()->coolDownTurns());
    expectSpent();
}

TEST_P(TarotCardOfEitherSide, TheMoonRaisesTheFallenOfBothSidesUntilItSets)
{
    hold("theMoon", {standing("pikeWarden"), standing("hedgeArcher"), standing("dustPaw")},
         {standing("thornPelt"), standing("mossBack")});
    play();
    watchTheDeed();
    waitForTheFightToGoOn();

    own(1).setCurrentHealth(0);
    others()[1]->setCurrentHealth(0);
    // The fallen rise after about two seconds: at 1900 ms not yet, at 2100 ms with a quarter of
    // their 1000 health.
    game.runFor(1900);
    EXPECT_FALSE(own(1).hasHealth());
    game.runFor(200);
    EXPECT_THAT(healthOf(ownTeam()), ElementsAre(1000, 250, 1000));
    EXPECT_THAT(healthOf(others()), ElementsAre(1000, 250));

    // A pause does not count, and the last two of its 15 seconds are too late to fall in.
    service().setState(BattleService::BATTLE_PAUSE, false);
    game.runFor(20'000);
    service().setState(BattleService::BATTLE);
    // Without the pause, 1.9 + 0.2 + 11.5 makes 13.6 seconds of moon. A fighter who falls now has
    // less than two seconds left and is not raised, and 3 seconds later the raised ones fall
    // again.
    game.runFor(11'500);
    own(2).setCurrentHealth(0);
    EXPECT_TRUE(own(1).hasHealth());
    game.runFor(3000);
    EXPECT_THAT(healthOf(ownTeam()), ElementsAre(1000, 0, 0));
    EXPECT_THAT(healthOf(others()), ElementsAre(1000, 0));
    expectSpent();
}

TEST_P(TarotCardOfEitherSide, TheMagicianRaisesTheGestureBonusFromTheStart)
{
    hold("theMagician", {standing("pikeWarden"), standing("thornPelt"), standing("hedgeArcher")});
    watchTheDeed();
    game.waitUntil("the card's end", [&] { return card().isComplete(); });
    screenshot("after");
    // The card works without stopping the fight, so the tarot state must not appear among those
    // recorded.
    EXPECT_THAT(states, testing::Not(testing::Contains("tarot")));
    EXPECT_EQ(usesReported(), isPlayers() ? 1u : 0u);

    const double bonus = GameContent::instance().getSkillGestureScoreMultiplier(1);
    // A bonus of 1 would equal its own square, and the comparison below would then prove nothing.
    ASSERT_NE(bonus, 1);
    own().setSkillAttackState(1);
    EXPECT_DOUBLE_EQ(own().skillGestureBonusMultiplier(), bonus * bonus);
}

TEST_P(TarotCardOfEitherSide, TheEmpressOnlyShowsHerselfAndTheEmperorDoesNothing)
{
    hold("theEmpress", {standing("pikeWarden")});
    game.runFor(1400);
    screenshot("empress");
    game.runFor(1600);
    EXPECT_EQ(card().isComplete(), isPlayers());
    EXPECT_FALSE(game.find<TarotEffectBase>());
    EXPECT_EQ(usesReported(), isPlayers() ? 1u : 0u);
    // The first battle has to be left before a second can be set up in the same test.
    abandonBattle(game);

    hold("theEmperor", {standing("pikeWarden")});
    if (isPlayers())
        game.tap("tarotButton");
    game.runFor(20'000);
    EXPECT_TRUE(game.find(isPlayers() ? "tarotButton" : "enemyTarot"));
    EXPECT_THAT(states, testing::Not(testing::Contains("tarot")));
    EXPECT_EQ(usesReported(), isPlayers() ? 1u : 0u);
}

TEST_P(TarotCardOfEitherSide, TheHierophantLendsARareCardAndGivesTheLeaderItsOwnValuesBack)
{
    // The leader is changed, never the boss; its leader skill adds 15% health, and the borrowed card's does not.
    keepOnlyRarest("emberDrake");
    hold("theHierophant", {standing("reedWhisper", 500), standing("hollowWarden")});
    const int id = own().card().id();
    const int ownHealth = GameContent::instance().getCard("reedWhisper").health;
    // Identity, own health and ratio are taken before the change, since afterwards the fighter
    // answers with the borrowed card's values. The borrowed card adds 0.05 for each of two levels,
    // so half health would become 0.6.
    const double ratio = own().stats().healthRatio() + 0.05 * 2;
    play();
    game.runFor(2000);
    screenshot("activation");
    watchTheDeed();
    waitForTheFightToGoOn();

    EXPECT_EQ(own().card().getRefId(), "emberDrake");
    EXPECT_EQ(own().card().id(), id);
    EXPECT_EQ(own().card().getLevel(), 1 + 2);
    EXPECT_EQ(own().currentHealth(), toInt(own().stats().maxHealth * ratio));
    EXPECT_EQ(own().skillAttackTimeLeft(), own().skill()->coolDownTurns());

    // An odd value set during the loan shows that the way back keeps the health points as they are
    // and does not scale them again.
    own().setCurrentHealth(77);
    const double start = service().battleTime();
    // The second tarot state is the change back, due 20 seconds of battle time after the fight
    // went on.
    waitForBattleState(game, BattleService::TAROT);
    EXPECT_NEAR(service().battleTime() - start, 20, 0.05);
    waitForTheFightToGoOn();

    EXPECT_EQ(own().card().getRefId(), "reedWhisper");
    EXPECT_EQ(own().card().getLevel(), 1);
    EXPECT_EQ(own().currentHealth(), 77);
    EXPECT_NEAR(own().stats().maxHealth, ownHealth * 1.15, 1);
    EXPECT_TRUE(ArtValidator::hasNeededLabels(own()));
    screenshot("reverted");
    expectSpent();
}

TEST_P(TarotCardOfEitherSide, TheTowerVoidsTheOtherCardAndStrikesItsSide)
{
    // The fallen fighter gives Death someone to revive, so that card can be played at all. It must
    // still be at 0 in the end, because the Tower voids the revival.
    const Cards struck{standing("hollowWarden"), standing("pikeWarden", 400), standing("dustPaw", 0)};
    if (isPlayers()) {
        fightWith("theTower", {standing("thornPelt", 100)}, "death", struck);
        playEnemiesCard();
        game.waitUntil("their card's end", [&] { return service().enemyTarotService()->isComplete(); });
    } else {
        fightWith("death", struck, "theTower", {standing("thornPelt", 100)});
        game.tap("tarotButton");
    }
    game.runFor(3500);
    screenshot("activation");
    watchTheDeed();
    waitForTheFightToGoOn();

    // The second fighter loses 250, while the first keeps its full 1000.
    EXPECT_THAT(healthOf(others()), ElementsAre(1000, 150, 0));
    EXPECT_THAT(healthOf(ownTeam()), ElementsAre(100));
    EXPECT_TRUE(card().isComplete());
    // One use either way: the player's own Tower when it strikes, or the player's Death, which is
    // spent although it was voided.
    EXPECT_EQ(usesReported(), 1u);
    EXPECT_FALSE(game.find("tarotButton"));
    EXPECT_FALSE(game.find("enemyTarot"));
}

} // namespace
} // namespace tarrowind
