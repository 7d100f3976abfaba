/*
 * Checks single fighters: how they run, strike, shoot, take damage, die, revive and change cards.
 * Most tests give one side the speed NEVER so that only the fighter under test acts, then wait for
 * a state or a change of health. Expected damage is worked out by formulaDamage, apart from the
 * game's own calculation, and the audits are compared with the hits that were seen.
 */
#include "engine/movies/Movie.h"
#include "game/features/battle/ArtValidator.h"
#include "game/features/battle/models/RangedAttacks.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/ParticleSimulationObject.h"
#include "journeys/battle/BattleFixture.h"

#include <cmath>

namespace tarrowind {
namespace {

using testing::ElementsAre;
using Fighters = BattleFixture;

/// The sample world's formula, against a target of level 1.
int formulaDamage(const Character& attacker, const Character& target, double raceBonus)
{
    // Attack 100 against defence 50 gives 10000 / 150 = 66.67, less 0.1 is 66.57, rounded up to
    // 67. With a bonus of 1.25 it is 83.2, rounded up to 84; the bonus has to come before the
    // rounding.
    const double attack = attacker.stats().currentAttack;
    return toInt(std::ceil((attack * attack / (attack + target.stats().currentDefence) - 0.1) * raceBonus));
}

TEST_F(Fighters, AMeleeFighterRunsUpStrikesOnTheHitLabelAndReturns)
{
    fight({fighter("rustyRain", {.skillTurns = 3})}, {fighter("ghastling", {.speed = NEVER})});
    EXPECT_EQ(hero().currentPosition(), (Point{355, 420}));
    const int health = enemy().currentHealth();

    // Stops in the frame in which health changes, so the checks below see the fighter at the very
    // moment of the hit.
    game.waitUntil("the hit", [&] { return enemy().currentHealth() != health; });

    EXPECT_EQ(hero().graphic()->frame(), hero().graphic()->getFrameForLabel("attackHit"));
    // The attacker stops 135 to the left of its target; the tolerance leaves room for the last
    // step of the run.
    EXPECT_NEAR(hero().currentPosition().x, enemy().currentPosition().x - 135, 5);
    EXPECT_EQ(health - enemy().currentHealth(), formulaDamage(hero(), enemy(), 1));
    EXPECT_TRUE(enemy().isInState(State::DAMAGED));
    // A normal attack takes one turn off the wait for the skill, from 3 to 2.
    EXPECT_EQ(hero().skillAttackTimeLeft(), 2);

    waitFor(hero(), State::IDLE);
    EXPECT_EQ(hero().currentPosition(), hero().homePosition);
    // The history starts and ends with IDLE and has one strike in between, so no state was skipped
    // or entered twice.
    EXPECT_THAT(hero().fsm().stateHistory(),
                ElementsAre(State::IDLE, State::MELEE_RUN_TO_ENEMY, State::MELEE_SLASH_BEGIN, State::MELEE_SLASH_HIT,
                            State::MELEE_SLASH_END, State::COMEBACK_FROM_MELEE_ATTACK, State::IDLE));
    const auto hits = audits(game, Audit::BattleNormalAttack);
    ASSERT_EQ(hits.size(), 1);
    // The audit names the attacker 1 and then the defender 101.
    EXPECT_EQ(*hits[0].battleNormalAttackAuditChange, (proto::BattleNormalAttackAuditChange{1, 101}));
}

TEST_F(Fighters, TwoThatRunAtEachOtherMeetAtALowFrameRateToo)
{
    fight({fighter("rustyRain", {.speed = 1})}, {fighter("ghastling", {.speed = 1})});
    game.waitUntil("both to run", [&] {
        return hero().graphic()->currentLabel() == "run" && enemy().graphic()->currentLabel() == "run";
    });
    // From here a full stride would carry each past its place beside the other, frame after frame.
    enemy().graphic()->setPosition(hero().currentPosition() + Point{135, 18});

    frame(0.04);
    frame(0.04);

    // Two long frames must be enough for one to begin its strike and the other to defend; if they
    // ran past each other, both would still be running.
    EXPECT_TRUE(hero().isInState(State::MELEE_SLASH_BEGIN));
    EXPECT_EQ(enemy().graphic()->currentLabel(), "defend");
}

TEST_F(Fighters, EveryHitOfABrawlHasTheFormulasDamageAndOneAudit)
{
    // Humans are strong against lycanthropes, and not the other way round.
    fight({fighter("hedgeArcher", {.health = 5000})}, {fighter("feralHound", {.health = 5000})});
    // Holds the id of whoever was hit, in order, to be laid beside the audits.
    std::vector<int> defenders;
    const auto watch = [&](Character& target, int id, int damage) {
        // The id and the damage are copied because the listener outlives this call. Each change of
        // health must equal the full damage, so a wrong hit or a healing fails here.
        target.currentHealthChangedSignal.add(listening, [&defenders, id, damage](Character&, int change) {
            EXPECT_EQ(-change, damage);
            defenders.push_back(id);
        });
    };
    watch(enemy(), 101, formulaDamage(hero(), enemy(), 1.25));
    watch(hero(), 1, formulaDamage(enemy(), hero(), 1));

    game.runFor(30'000);

    std::vector<int> reported;
    for (const auto& hit : audits(game, Audit::BattleNormalAttack))
        reported.push_back(hit.battleNormalAttackAuditChange->defenderId);
    EXPECT_EQ(reported, defenders);
    // At least six hits each way, so that the comparison can't pass on a fight that hardly took
    // place. With 5000 health each can take many.
    EXPECT_GE(std::ranges::count(defenders, 1), 6);
    EXPECT_GE(std::ranges::count(defenders, 101), 6);
    // The mark is on the fighter that was hit with the bonus, not on the one that struck.
    EXPECT_TRUE(enemy().isRaceDamageBonus);
    EXPECT_FALSE(hero().isRaceDamageBonus);
}

TEST_F(Fighters, AProjectileFollowsItsTargetAndSparesOneThatIsGone)
{
    // The hero never attacks by itself, so each of its shots comes from shoot. The second enemy
    // keeps its side in the battle once the first is gone.
    fight({fighter("hedgeArcher", {.speed = NEVER})}, {fighter("ghastling", {.speed = NEVER}), fighter("towerRat")});
    const auto shoot = [&] {
        const auto effect = BattleAssets::manager().createParticleSimInstance("arrow_attack_particles");
        model().projectiles.add(launchNormalAttack(effect, hero(), enemy()));
        return effect;
    };
    const int health = enemy().currentHealth();

    const auto arrow = shoot();
    game.runFrames(3);
    // The target moves while the arrow is in flight, so an arrow aimed at the old place would miss
    // the new one.
    enemy().graphic()->setPosition(600, 150);
    Point lastSeen;
    game.waitUntil("the hit", [&] {
        // The position is noted before health is compared, since the particle may be gone by the
        // time the hit is seen.
        if (const auto& flying = arrow->emittersArr().front()->particles(); !flying.empty())
            lastSeen = flying.front().position;
        return enemy().currentHealth() != health;
    });
    EXPECT_LT(distance(lastSeen, {645, 100}), 80);

    shoot();
    enemy().destroy();
    game.waitUntil("the end of both", [&] { return model().projectiles.empty(); });
    // The towerRat may have struck meanwhile, so only hits by attacker 1 are counted. There is
    // one, from the first arrow; the second found no target.
    EXPECT_THAT(audits(game, Audit::BattleNormalAttack), testing::Contains(testing::Truly([](const auto& hit) {
                                                             return hit.battleNormalAttackAuditChange->attackerId == 1;
                                                         })).Times(1));
}

TEST_F(Fighters, HealthIsBoundedAndDeathComesOnce)
{
    fight(
        {fighter("rustyRain", {.speed = NEVER})},
        {fighter("towerRat", {.health = 10, .maxHealth = 100, .speed = NEVER}), fighter("cryptBat", {.speed = NEVER})});
    std::vector<int> changes;
    int deaths = 0;
    enemy().currentHealthChangedSignal.add(listening, [&](Character&, int change) { changes.push_back(change); });
    on(EnemyDeadEvent::TYPE, [&] { ++deaths; });

    Character::damageEnemy(hero(), enemy(), 50);
    // The second blow falls on a dead enemy. It is still audited, but brings neither another death
    // nor another change of health.
    Character::damageEnemy(hero(), enemy(), 50);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(audits(game, Audit::BattleNormalAttack).size(), 2);

    game.runFor(7000);
    EXPECT_FALSE(enemy().graphic()->visible());
    // Health is held at the maximum of 100, so the change from 0 is 100 and not 150.9. Rising from
    // 0 also brings the faded fighter back into view.
    enemy().setCurrentHealth(150.9);
    EXPECT_THAT(changes, ElementsAre(-10, 100));
    EXPECT_TRUE(enemy().isInState(State::IDLE));
    EXPECT_TRUE(enemy().graphic()->visible());
    EXPECT_EQ(enemy().graphic()->alpha(), 1);
}

TEST_F(Fighters, TheLeadersSkillRaisesItsOwnSideAlone)
{
    fight({fighter("copperKettle"), fighter("rustyRain", {.health = 1000})}, {fighter("towerRat", {.health = 1000})});

    // The leader in slot 0 adds 15 percent to the maximum, 1000 to 1150, without healing anyone.
    EXPECT_EQ(hero(1).stats().maxHealth, 1150);
    EXPECT_EQ(hero(1).currentHealth(), 1000);
    EXPECT_EQ(enemy().stats().maxHealth, 1000);
}

TEST_F(Fighters, OneThatBecomesAnotherCardInMidRunGoesOnAsThatCard)
{
    fight({fighter("rustyRain")}, {fighter("banditBowman", {.health = 5000, .speed = NEVER})});
    waitFor(hero(), State::MELEE_RUN_TO_ENEMY);
    // The card is exchanged during the tarot state, while the battle stands still and the run is
    // unfinished.
    service().setState(BattleService::TAROT, model().playerCharacters());

    hero().init(fighter("banditBowman"), nullptr);
    service().setState(BattleService::BATTLE);
    game.errors.expect("Missing frame label \"attackFire\" for character banditBowman with graphic banditBowman. "
                       "Assumed character is ranged.");
    ArtValidator::checkCharacterLabels(hero());

    // The old graphic is held on to, since its disposal and its position are checked after the
    // exchange.
    const auto old = hero().graphic();
    hero().initGraphics(*model().effectLayer, false);
    EXPECT_TRUE(old->isDisposed());
    EXPECT_EQ(hero().currentPosition(), old->position());
    // The former runner now attacks from a distance, so it took on the new card's way of fighting.
    waitFor(hero(), State::RANGED_ATTACK_END);
}

} // namespace
} // namespace tarrowind
