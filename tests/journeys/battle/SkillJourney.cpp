/*
 * Plays battle skills from the cast to their lasting effects and checks health, timers and audits
 * on the way. Casts by hand enter through the battle service, with target and score set directly
 * on the caster instead of by gesture. The tests of poison, buffs and sleep call a hero's skill
 * manager and then let game time run. Content is changed and installed before the fight or the
 * draw that is to use it, and expected error texts are announced before the step that raises them.
 */
#include "game/features/battle/behaviours/AIBehaviour.h"
#include "game/features/battle/events/SkillEvents.h"
#include "journeys/battle/BattleFixture.h"

namespace tarrowind {
namespace {

using testing::ElementsAre;

struct Skills : BattleFixture {
    /// The score of the band whose bonus is 1.
    static constexpr double GOOD = 0.75;

    // Stands in for picking a target and drawing a figure: the service opens the cast first, then
    // the caster receives its one target and the score. The battle goes on by itself from there,
    // so a test waits for the state "battle" to see the cast through.
    void castByHand(Character& caster, Character& target, double score)
    {
        service().onPlayerUsesSkill(caster);
        caster.setCurrentSkillTargets({shared(target)});
        caster.setSkillAttackState(score);
    }

    /// Has the skill of "pikeWarden" change another stat for two turns.
    void redefineStoneSkin(const std::string& stat, const std::string& expression)
    {
        // The search goes by id and its result is dereferenced at once, so the content must hold
        // "stoneSkin". The expression can name just the stat passed in, as that is its one
        // declared variable.
        auto& skill = *std::ranges::find(content.skills, "stoneSkin", &proto::SkillTemplateTO::id);
        skill.effectTurns = 2;
        skill.statAffected = stat;
        skill.formula = proto::FormulaExpressionTO{.expression = expression, .variables = stat};
        installContent();
    }
};

TEST_F(Skills, ACastByHandFreezesTheOthersAndIsReportedWithItsScore)
{
    // The skill is ready at 0 turns, and NEVER keeps the hero's normal attacks out of the sums.
    // The bat without health must be missing from the offered targets.
    fight({fighter("rustyRain", {.attack = 100, .speed = NEVER, .skillTurns = 0})},
          {fighter("ghastling", {.health = 1000, .speed = NEVER}), fighter("towerRat"),
           fighter("cryptBat", {.health = 0})});
    Characters offered;
    on(SelectSkillTargetEvent::TYPE, [&](const SelectSkillTargetEvent& event) { offered = event.targets; });

    service().onPlayerUsesSkill(hero());
    EXPECT_THAT(offered, ElementsAre(shared(enemy(0)), shared(enemy(1))));
    service().cancelSkill();
    EXPECT_EQ(service().getState(), "battle");
    EXPECT_EQ(hero().skillAttackTimeLeft(), 0);

    // The rat was not given NEVER, so its timer would run on if the cast did not freeze it.
    const double wait = enemy(1).normalAttackTimeLeft();
    castByHand(hero(), enemy(), 0.96);
    waitForBattleState(game, "battle");

    // Attack 100 times 2.2 times 1.5, the bonus at a score of 0.96, is 330, which leaves 670.
    EXPECT_EQ(enemy().currentHealth(), toInt(1000 - 2.2 * 100 * 1.5));
    EXPECT_EQ(enemy(1).normalAttackTimeLeft(), wait);
    EXPECT_EQ(hero().skillAttackTimeLeft(), 3);
    const auto casts = audits(game, Audit::BattleSkillAttack);
    ASSERT_EQ(casts.size(), 1);
    EXPECT_EQ(*casts[0].battleSkillAttackAuditChange, (proto::BattleSkillAttackAuditChange{1, 101, 0.96F}));
}

TEST_F(Skills, BlowsThatPassInOneLongFrameAllCount)
{
    fight({fighter("spireStalker", {.attack = 100, .speed = NEVER})},
          {fighter("ghastling", {.health = 1000, .speed = NEVER})});
    const auto& graphic = *hero().graphic();
    // With a single hit label the test would say nothing about several blows passed in one frame.
    ASSERT_GT(graphic.numberLabels("skillHit"), 1);

    castByHand(hero(), enemy(), GOOD);
    // One step reaches from the current frame to the end label at 30 frames a second; 45 frames,
    // for example, would make 1.5 seconds.
    frame((graphic.getFrameForLabel("skill attackEnd") - graphic.frame()) / 30.0);
    waitForBattleState(game, "battle");

    EXPECT_EQ(enemy().currentHealth(), toInt(1000 - 2.2 * 100));
}

TEST_F(Skills, AMeleeSkillWhoseTargetDiesFirstStillLandsOnItAndSaysSo)
{
    fight({fighter("spireStalker", {.attack = 100, .speed = NEVER})},
          {fighter("ghastling", {.health = 1000, .speed = NEVER}), fighter("towerRat", {.speed = NEVER})});
    const int bystander = enemy(1).currentHealth();
    game.errors.expect("Used skill attack on dead enemy!");

    castByHand(hero(), enemy(), GOOD);
    // The target dies after the cast has begun, so the attack still goes ahead and raises the
    // error announced above.
    enemy().setCurrentHealth(0);
    waitForBattleState(game, "battle");

    // The cast keeps its target: the other enemy is neither hit nor warned.
    EXPECT_EQ(enemy(1).currentHealth(), bystander);
}

TEST_F(Skills, AutoplayBurnsAllLivingEnemiesAndHealsTheMostHurt)
{
    // Both hurt heroes stand at 400 of 1000, so one of them staying at 400 shows that the healing
    // went to a single hero.
    const FighterValues hurt{.health = 400, .maxHealth = 1000, .speed = NEVER};
    const FighterValues sturdy{.health = 1000, .speed = NEVER};
    fight({fighter("lantern", {.speed = NEVER, .skillTurns = 0}), fighter("pikeWarden", hurt), fighter("dustPaw", hurt),
           fighter("reedWhisper", {.speed = NEVER, .skillTurns = 0})},
          {fighter("towerRat", sturdy), fighter("towerRat", {.health = 0}), fighter("towerRat", sturdy)});
    game.runFor(1000);
    EXPECT_THAT(states, testing::Not(testing::Contains("battle skill attack")));

    service().toggleAutoPlay(true);
    game.runFor(10'000);

    EXPECT_LT(enemy(0).currentHealth(), 1000);
    EXPECT_EQ(enemy(2).currentHealth(), enemy(0).currentHealth());
    EXPECT_EQ(hero(1).currentHealth(), 400);
    EXPECT_GT(hero(2).currentHealth(), 400);
    // Keyed by attacker, so repeated casts collapse into the last one. The burning skill names no
    // defender, as it strikes several, while the healer, id 4, names id 3, the hero in slot 2.
    std::map<int, std::optional<int>> defenders;
    for (const auto& cast : audits(game, Audit::BattleSkillAttack))
        defenders[cast.battleSkillAttackAuditChange->attackerId] = cast.battleSkillAttackAuditChange->defenderId;
    EXPECT_THAT(defenders, ElementsAre(testing::Pair(1, std::nullopt), testing::Pair(4, 3)));
}

TEST_F(Skills, PoisonTicksAtThreeTurnsAndMayKill)
{
    // A tick takes 50, half of the attack of 100. The first rat falls from 500 to 350 in three
    // turns; the second, poisoned twice, has 40 health and dies of its first tick, after which
    // neither effect may remain.
    fight({fighter("dustPaw", {.health = 5000, .attack = 100, .speed = NEVER})},
          {fighter("towerRat", {.health = 500}), fighter("towerRat", {.health = 40})});
    std::vector<int> changes;
    enemy().currentHealthChangedSignal.add(listening, [&](Character&, int change) { changes.push_back(change); });

    hero().skillManager().useSkill(enemy(0), 1);
    hero().skillManager().useSkill(enemy(1), 1);
    hero().skillManager().useSkill(enemy(1), 1);
    EXPECT_THAT(changes, ElementsAre());
    game.runFor(20'000);

    EXPECT_THAT(changes, ElementsAre(-50, -50, -50));
    EXPECT_TRUE(enemy(1).isInState(State::DEAD));
    EXPECT_TRUE(enemy(0).skillManager().skillEffects().empty());
    EXPECT_TRUE(enemy(1).skillManager().skillEffects().empty());
}

TEST_F(Skills, BuffsWearOffAtTheirLastTurn)
{
    // The pointer to member lets one loop read a different stat for each row. In the first row
    // 105.5 is kept as 105, and 105 - 5.5 = 99.5 as 99.
    const struct {
        const char* stat;
        const char* expression;
        int CharacterStats::*value;
        int during;
        int after;
    } cases[]{
        // Both writes lose the fraction.
        {"targetCurrentAttack", "targetCurrentAttack + 5.5", &CharacterStats::currentAttack, 105, 99},
        {"targetMaxHealth", "targetMaxHealth + 20", &CharacterStats::maxHealth, 120, 100},
        {"targetMaxHealth", "targetMaxHealth + 20", &CharacterStats::currentHealth, 100, 80},
    };
    for (const auto& [stat, expression, value, during, after] : cases) {
        SCOPED_TRACE(expression);
        redefineStoneSkin(stat, expression);
        fight({fighter("pikeWarden", {.health = 60, .maxHealth = 100, .attack = 100})},
              {fighter("towerRat", {.health = 5000, .speed = NEVER})});

        hero().skillManager().useSkill(hero(), 1);
        // The second and last turn falls between 7.5 and 8.5 seconds, so the two readings lie on
        // either side of it.
        game.runFor(7500);
        EXPECT_EQ(hero().stats().*value, during);
        game.runFor(1000);
        EXPECT_EQ(hero().stats().*value, after);
        abandonBattle(game);
    }
}

TEST_F(Skills, AReversalThatKillsIsMadeOnce)
{
    redefineStoneSkin("targetMaxHealth", "targetMaxHealth + 50");
    fight({fighter("pikeWarden", {.health = 100})}, {fighter("towerRat")});
    hero().skillManager().useSkill(hero(), 1);
    // 30 is less than the 50 to be taken back, so the reversal itself kills. The maximum goes from
    // 150 to 100; a second reversal on death would leave 50.
    hero().setCurrentHealth(30);

    hero().skillManager().removeAllEffects();

    EXPECT_TRUE(hero().isInState(State::DEAD));
    EXPECT_EQ(hero().stats().maxHealth, 100);
}

TEST_F(Skills, ASleeperLetsItsTurnsPassUnlessANormalHitWakesIt)
{
    fight({fighter("sandSeer", {.speed = NEVER}), fighter("rustyRain", {.attack = 1, .speed = NEVER})},
          {fighter("roadBandit", {.skillTurns = 5})});
    const auto& effects = enemy().skillManager();

    hero().skillManager().useSkill(enemy(), 1);
    // A skill used on the sleeper must not wake it, unlike the normal hit further down.
    hero(1).skillManager().useSkill(enemy(), 1);
    game.runFor(6800);
    EXPECT_TRUE(effects.isDisabledBySkill());
    game.runFor(500);
    EXPECT_FALSE(effects.isDisabledBySkill());
    // The timer went from 5 to 3: the two turns slept through still count, and each left one
    // audit.
    EXPECT_EQ(enemy().skillAttackTimeLeft(), 3);
    EXPECT_THAT(audits(game, Audit::BattleNormalAttack), testing::IsEmpty());
    const auto turns = audits(game, Audit::BattleSkillSpecialEffect);
    ASSERT_EQ(turns.size(), 2);
    EXPECT_EQ(*turns[0].battleSkillSpecialEffectAuditChange, (proto::BattleSkillSpecialEffectAuditChange{1, 101}));

    hero().skillManager().useSkill(enemy(), 1);
    Character::damageEnemy(hero(1), enemy(), 1);
    EXPECT_FALSE(effects.isDisabledBySkill());
    waitFor(enemy(), State::MELEE_SLASH_END);
}

TEST_F(Skills, TheComputersStrengthIsDrawnByBand)
{
    const auto strengthWith = [&](proto::List<int> chances) {
        content.globalSetting->npcSkillSuccessPercent = std::move(chances);
        installContent();
        return AIBehaviour::getSkillAttackStrength();
    };

    // With the whole chance on one band the draw is certain, so exact strengths can be expected:
    // 0.001 for the first of four bands and 0.951 for the last.
    EXPECT_NEAR(strengthWith({100, 0, 0, 0}), 0.001, 1e-6);
    EXPECT_NEAR(strengthWith({0, 0, 0, 100}), 0.951, 1e-6);

    // Five rows do not match the bonus table, and the chance lies on the surplus one. Both errors
    // are reported and 0.85 comes back as the fallback.
    game.errors.expect("The number of rows in SkillDamageBonus must equal");
    game.errors.expect("getSkillAttackStrength is buggy");
    EXPECT_EQ(strengthWith({0, 0, 0, 0, 100}), 0.85);
}

} // namespace
} // namespace tarrowind
