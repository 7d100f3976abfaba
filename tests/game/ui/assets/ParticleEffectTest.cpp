#include "game/ui/assets/AssetsFixture.h"
#include "game/ui/controls/ParticleAnimation.h"
#include "game/ui/controls/ParticleSimulationObject.h"
#include "game/ui/particles/emitter/Particle2DSnapshot.h"

namespace tarrowind {

class ParticleEffectTest : public AssetsFixture {
protected:
    /// Born at (10, 0), flies to (1000, 0) and leaves a spark where it dies.
    static constexpr char ARROW[] = R"(<emitter><steadyClock ticksPerCall="1"/>
        <initializers><position><point x="10"/></position><life min="9"/></initializers>
        <actions><followWaypoints speed="600"><waypoint x="1000"/></followWaypoints>
            <deathZone><circle x="1000" radius="1"/></deathZone>
            <spawn emitter="spark"><onDeath/></spawn><spawn emitter="nobody"><onDeath/></spawn></actions></emitter>)";

    void loadProject(const sample::Entries& emitters, const sample::Entries& others = {})
    {
        write({{"effect.psim", sample::particleProject(emitters, others)}});
        LobbyAssets::manager().enqueue("effect.psim");
        load(LobbyAssets::manager());
    }

    std::shared_ptr<ParticleSimulationObject> newEffect()
    {
        auto effect = LobbyAssets::manager().createParticleSimInstance("effect");
        effect->setRenderTarget(stage);
        return effect;
    }

    static void run(ParticleSimulationObject& effect, int frames)
    {
        while (frames-- > 0)
            effect.advanceTime(1.0 / 60);
    }
};

TEST_F(ParticleEffectTest, AProjectileIsAimedAndSpawnsOnlyWithinItsOwnInstance)
{
    loadProject({{"arrow", ARROW}, {"spark", "<emitter/>"}});
    const auto aimed = newEffect();
    const auto other = newEffect();
    ASSERT_TRUE(aimed->hasDestination());
    aimed->setDestination(10, 95);
    run(*aimed, 1);
    const auto watch = aimed->watchFirstParticle();
    run(*aimed, 9);
    run(*other, 10);

    EXPECT_TRUE(watch->isDead());
    EXPECT_LT(distance(aimed->emittersArr()[1]->particles()[0].position, {10, 95}), 1e-6);
    EXPECT_EQ(other->emittersArr()[1]->numParticles(), 0U);
    EXPECT_NEAR(other->emittersArr()[0]->particles()[0].position.x, 110, 1e-6);
}

TEST_F(ParticleEffectTest, MovesAreRelativeToTheAuthoredPositionsAndDoNotAddUp)
{
    loadProject({{"arrow", ARROW}});
    const auto effect = newEffect();
    const auto emitter = effect->emittersArr()[0];
    const Point& birthplace = emitter->initializers().position[0].position;
    const Point& waypoint = *positionsOf(emitter->actions()[0])[0];

    effect->setInitialPosition(5, 5);
    EXPECT_EQ(std::pair(birthplace, waypoint), std::pair(Point{15, 5}, Point{1000, 0}));
    effect->setSimulationPosition(100, 50);
    effect->setSimulationPosition(100, 50);
    EXPECT_EQ(std::pair(birthplace, waypoint), std::pair(Point{110, 50}, Point{1100, 50}));
}

TEST_F(ParticleEffectTest, EachEmitterGetsItsOwnRateBack)
{
    loadProject({{"idle", "<emitter active='false'><steadyClock ticksPerCall='9'/></emitter>"},
                 {"fed", "<emitter/>"},
                 {"a", "<emitter><steadyClock ticksPerCall='2'/></emitter>"},
                 {"b", "<emitter><steadyClock ticksPerCall='99'/></emitter>"},
                 {"b.new", "<emitter><steadyClock ticksPerCall='3'/></emitter>"}});
    const auto effect = newEffect();
    effect->setTicksPerCall(0);
    run(*effect, 5);
    effect->resetTicksPerCall();
    run(*effect, 1);
    EXPECT_EQ(effect->numberOfEmitters(), 4U);
    EXPECT_EQ(effect->numberOfParticles(), 5U);
}

TEST_F(ParticleEffectTest, EveryInstanceBeginsWithTheSnapshotAndIsDestroyedAlone)
{
    loadProject({{"rain", "<emitter/>"}}, {{"emitterSnapshot_rain.bytearray", particleSnapshot(2)}});

    const auto first = newEffect();
    const auto second = newEffect();
    int destroyed = 0;
    first->destroyed.add(owner, [&] { ++destroyed; });
    first->destroy();
    first->destroy();
    LobbyAssets::purge();
    freeReleased();

    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(first->numberOfEmitters(), 0U);
    EXPECT_EQ(stage.numChildren(), 1);
    EXPECT_EQ(second->numberOfParticles(), 2U);
    EXPECT_EQ(display.screenshot().pixel(40, 1) & 0xFFFFFF, 0xFFFFFFU);
}

TEST_F(ParticleEffectTest, ASnapshotGivesAsManyParticlesAsAnEmitterHoldsAndOneMoreIsDamage)
{
    for (const std::size_t count : {Particle2DSnapshot::MAX_PARTICLES, Particle2DSnapshot::MAX_PARTICLES + 1}) {
        SCOPED_TRACE(count);
        const bool isPast = count > Particle2DSnapshot::MAX_PARTICLES;
        if (isPast)
            errors.expect("A snapshot holds more than 4096 particles");
        loadProject({{"rain", "<emitter/>"}}, {{"emitterSnapshot_rain.bytearray", particleSnapshot(count)}});
        if (isPast) {
            EXPECT_FALSE(LobbyAssets::manager().getObject("effect"));
        } else {
            EXPECT_EQ(newEffect()->numberOfParticles(), count);
        }
        LobbyAssets::purge();
    }
}

TEST_F(ParticleEffectTest, ADisabledAnimationStandsStillAndAOneShotGoesByItself)
{
    loadProject({{"coins", "<emitter><steadyClock ticksPerCall='1'/></emitter>"}});
    const auto weather = make<ParticleAnimation>("effect");
    weather->stepSimulation(0.1);
    weather->setEnabled(false);
    weather->stepSimulation(0.1);
    EXPECT_EQ(weather->effect().numberOfParticles(), 6U);
    EXPECT_FALSE(weather->visible());

    const auto shower = make<OneShotParticleAnimation>("effect");
    shower->setAutoDestroyTime(2.5);
    stage.addChild(shower);
    shower->setAutoDestroyTime(9);
    loop().runFor(2450);
    EXPECT_GT(shower->effect().numberOfParticles(), 0U);
    loop().runFor(100);
    EXPECT_EQ(stage.numChildren(), 0);
    EXPECT_TRUE(shower->effect().isDisposed());
}

} // namespace tarrowind
