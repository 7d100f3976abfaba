/*
 * Builds emitters from short XML descriptions, steps them by hand and checks how many particles
 * they hold, where those are, what is drawn and how a bad description is refused. The tests share
 * one way of building an emitter and one of running it for a given time. Particles live so long by
 * default that a count is the number emitted, unless a test ends their lives itself. Emitters take
 * their room for particles from one common budget, so the test that measures it first lets go of
 * what earlier emitters held.
 */
#include "../render/RenderFixture.h"
#include "engine/particles/Emitter.h"
#include "engine/particles/ParticleRenderer.h"

namespace tarrowind {

class EmitterTest : public RenderFixture {
protected:
    // A life of 100 seconds outlasts the tests' runs. `initializers` comes after it, so that a
    // test can give its own life, as the spawning test does with 0.9.
    static std::shared_ptr<Emitter> build(const std::string& clock, const std::string& initializers,
                                          const std::string& actions = "")
    {
        const auto text = "<emitter>" + clock + "<initializers><life min='100'/>" + initializers +
                          "</initializers><actions>" + actions + "</actions></emitter>";
        return make<Emitter>("test", EmitterDescription::fromXml(text), 1);
    }

    // Rounding the number of frames matters: (2 - 1/60) * 60 may come out a hair below 119, and
    // cutting it off would lose a frame.
    static void run(Emitter& emitter, double seconds, double framesPerSecond = 60)
    {
        for (int frame = 0; frame < toInt(roundHalfUp(seconds * framesPerSecond)); ++frame)
            emitter.step(1 / framesPerSecond);
    }

    static constexpr char ONE_PARTICLE[] = "<impulseClock ticksPerCall='1'/>";
    static constexpr char TO_THE_RIGHT[] = "<velocity><point x='100'/></velocity>";
};

TEST_F(EmitterTest, ClocksEmitTheSameAtAnyFrameRate)
{
    // Ticks count per sixtieth of a second, whatever the frame rate: 0.05 * 120 gives 6 in two
    // seconds, and 2 * 60 * 0.5 gives 60. The delayed impulses come at 0.3, 0.8, 1.3 and 1.8, so 4
    // * 7 = 28. The second column is the count after the first step alone, and an emitter without
    // a clock emits nothing.
    const std::tuple<const char*, std::size_t, std::size_t> cases[] = {
        {"<steadyClock ticksPerCall='0.05'/>", 1, 6},
        {"<steadyClock ticksPerCall='2' delay='1' duration='0.5'/>", 0, 60},
        {"<impulseClock ticksPerCall='7'/>", 7, 7},
        {"<impulseClock ticksPerCall='7' delay='0.3' interval='0.5'/>", 0, 28},
        {"<impulseClock ticksPerCall='7' interval='0.2' count='3'/>", 7, 21},
        {"", 0, 0},
    };
    for (const auto& [clock, atOnce, afterTwoSeconds] : cases) {
        for (const double rate : {60, 25}) {
            const auto emitter = build(clock, "");
            emitter->step(1 / rate);
            EXPECT_EQ(emitter->numParticles(), atOnce) << clock << rate;
            run(*emitter, 2 - 1 / rate, rate);
            EXPECT_EQ(emitter->numParticles(), afterTwoSeconds) << clock << rate;
        }
    }
}

TEST_F(EmitterTest, ParticlesAreBornInsideTheirZone)
{
    // The angles point up, where y is negative. The lowest point of the sector is at radius 10 and
    // 30 degrees off the vertical, y = -10 * sin(60°) = -8.66, hence the bound of -8.
    const auto emitter =
        build("<impulseClock ticksPerCall='200'/>",
              "<position><sector x='50' minRadius='10' maxRadius='20' minAngle='-120' maxAngle='-60'/></position>");
    emitter->step(0.01);
    const Zone& zone = emitter->initializers().position.at(0);
    for (const auto& particle : emitter->particles()) {
        EXPECT_TRUE(zone.contains(particle.position));
        EXPECT_LT(particle.position.y, -8);
    }
    // The first point has a fitting radius of 15 but lies below the centre, outside the angles;
    // the second has a fitting angle but a radius of 5, inside the inner circle.
    EXPECT_FALSE(zone.contains({50, 15}));
    EXPECT_FALSE(zone.contains({50, -5}));
}

TEST_F(EmitterTest, ActionsBendTheFlight)
{
    // Where a particle that starts at the origin with speed 100 is after one second. A force of
    // 100 adds 100 / 2 = 50; damping leaves 100 * (1 - e^-2) / 2 = 43; the line is hit at half
    // time and sends it back at half speed, 50 - 25 = 25; the zone acts for the last half second,
    // 80 * 0.25 / 2 = 10; the waypoints take 60 down and the remaining 40 to the left. The
    // tolerance of 2 leaves room for stepping in sixtieths.
    const std::pair<const char*, Point> cases[] = {
        {"", {100, 0}},
        {"<fields><uniform forceY='100'/></fields>", {100, 50}},
        {"<fields><radial x='1000' strength='100'/></fields>", {150, 0}},
        {"<damping rate='2'/>", {43, 0}},
        {"<deflect><line x='50' angle='-90' bounce='0.5'/></deflect>", {25, 0}},
        {"<accelerationZone forceY='80'><rectangle x='50' y='-99' width='99' height='999'/></accelerationZone>",
         {100, 10}},
        {"<followWaypoints speed='100'><waypoint y='60'/><waypoint x='-500' y='60'/></followWaypoints>", {-40, 60}},
    };
    for (const auto& [action, end] : cases) {
        const auto emitter = build(ONE_PARTICLE, TO_THE_RIGHT, action);
        run(*emitter, 1);
        EXPECT_LT(distance(emitter->particles()[0].position, end), 2) << action;
    }
}

TEST_F(EmitterTest, AWatchedParticleDiesOnItsTargetHoweverFastItFlies)
{
    // A frame covers 5000 / 60, about 83, while the zone is 4 wide: from 667 after eight frames to
    // 750 after nine, it would be jumped over if only the positions at the ends of frames were
    // tested.
    const auto emitter = build("<steadyClock ticksPerCall='1'/>", "",
                               "<followWaypoints speed='5000'><waypoint x='700'/></followWaypoints><deathZone><circle "
                               "x='700' radius='2'/></deathZone>");
    emitter->step(1.0 / 60);
    const ParticleWatch watch(*emitter, emitter->particles()[0]);
    run(*emitter, 7.0 / 60);
    EXPECT_FALSE(watch.isDead());
    run(*emitter, 1.0 / 60);
    EXPECT_TRUE(watch.isDead());
    // Nine were emitted, one a frame, and the first has died.
    EXPECT_EQ(emitter->numParticles(), 8U);
}

TEST_F(EmitterTest, TriggersSpawnOntoAnotherEmitterWhereTheParticleIs)
{
    // The particle flies at 100 a second and dies after 0.9, so its death is at x = 90. The
    // interval fires at 0.25, 0.5 and 0.75, which makes 3 * 2 = 6 sparks, the first at 25. The
    // circle is entered at its near edge, 60 - 20 = 40.
    const std::tuple<const char*, std::size_t, double> cases[] = {
        {"<onDeath/>", 2, 90},
        {"<onInterval interval='0.25'/>", 6, 25},
        {"<onZone><circle x='60' radius='20'/></onZone>", 2, 40},
    };
    for (const auto& [trigger, count, firstX] : cases) {
        // Without a clock, this emitter holds nothing but what is spawned onto it. Its own
        // position of y = 500 must give way to the place of the particle that triggered the spawn.
        const auto sparks = build("", "<position><point y='500'/></position>");
        const auto emitter = build(ONE_PARTICLE, TO_THE_RIGHT + std::string("<life min='0.9'/>"),
                                   std::string("<spawn count='2'>") + trigger + "</spawn>");
        std::get<actions::Spawn>(emitter->actions()[0]).spawnerEmitter = sparks;
        run(*emitter, 1);
        ASSERT_EQ(sparks->numParticles(), count) << trigger;
        EXPECT_LT(distance(sparks->particles()[0].position, {firstX, 0}), 2) << trigger;
    }
}

TEST_F(EmitterTest, RunawayEmissionIsBounded)
{
    // 1e18 ticks for each sixtieth of 1e6 seconds make 6e25, more than 64 bits hold, and two
    // spawns of 2000000000 overflow a 32-bit int. The emitter also spawns onto itself, so its
    // particles would breed more without the bound.
    const auto emitter =
        build("<steadyClock ticksPerCall='1e18'/>", "", "<spawn count='2000000000'><onInterval/></spawn>");
    std::get<actions::Spawn>(emitter->actions()[0]).spawnerEmitter = emitter;
    emitter->step(1e6);
    emitter->step(0.1);
    EXPECT_LE(emitter->numParticles(), Emitter::MAX_PARTICLES);
}

TEST_F(EmitterTest, EmittersTogetherHoldAtMostTheGamesBudget)
{
    // Room grows by doubling: the first takes 16, 32 and 64, the second 16, 32 and then what is left of 64 more.
    for (const std::size_t budget : {100, 99}) {
        // Room still held from the previous round or an earlier test would count against this
        // budget and shift the numbers below.
        freeReleased();
        const ParticleBudget::BudgetForTests budgetForTests(budget);
        const auto first = build("<impulseClock ticksPerCall='64'/>", "");
        const auto second = build("<impulseClock ticksPerCall='36'/>", "");
        first->step(0.01);
        second->step(0.01);
        EXPECT_EQ(first->numParticles(), 64U) << budget;
        EXPECT_EQ(second->numParticles(), budget - 64) << budget;
        EXPECT_EQ(ParticleBudget::held(), budget);
    }
    freeReleased();
    EXPECT_EQ(ParticleBudget::held(), 0U);

    // Full emitters fill the game's own budget; one more gets room once another gives its own back.
    std::vector<std::shared_ptr<Emitter>> emitters;
    // The `<=` makes one emitter more than the budget has room for, and that last one stays empty.
    for (std::size_t i = 0; i <= ParticleBudget::BUDGET / Emitter::MAX_PARTICLES; ++i) {
        emitters.push_back(build("<impulseClock ticksPerCall='5000'/>", ""));
        emitters.back()->step(0.01);
    }
    const auto live = [&] {
        std::size_t count = 0;
        for (const auto& emitter : emitters)
            count += emitter->numParticles();
        return count;
    };
    EXPECT_EQ(live(), ParticleBudget::BUDGET);
    EXPECT_EQ(emitters.back()->numParticles(), 0U);
    // Resetting and disposing both give room back, two emitters' worth. The last emitter has
    // already spent its impulse on a full budget, so it must be reset too before it can emit; it
    // takes one share and the other stays free.
    emitters.front()->reset();
    emitters.at(1)->dispose();
    emitters.back()->reset();
    emitters.back()->step(0.01);
    EXPECT_EQ(emitters.back()->numParticles(), Emitter::MAX_PARTICLES);
    EXPECT_EQ(ParticleBudget::held(), ParticleBudget::BUDGET - Emitter::MAX_PARTICLES);
    emitters.clear();
    freeReleased();
    EXPECT_EQ(ParticleBudget::held(), 0U);
}

TEST_F(EmitterTest, DrawsTheCurvesAndImageFramesInOneBatch)
{
    const auto description = EmitterDescription::fromXml(R"(
        <emitter frameRate="2"><impulseClock ticksPerCall="1"/>
            <initializers><position><point x="50" y="50"/></position><life min="2"/></initializers>
            <actions><scaleCurve values="1 5"/><alphaCurve values="1 0.5 0"/><colorCurve values="#ff00ff"/></actions>
        </emitter>)");
    const auto emitter = make<Emitter>("test", description, 1);
    std::vector<std::shared_ptr<Texture>> images;
    for (const auto color : {RED, GREEN, BLUE | GREEN})
        images.push_back(Texture::fromBitmap(Bitmap::filled(10, 10, color)));
    emitter->renderer()->setTextures(images);
    stage.addChild(emitter->renderer());

    // Halfway through a life of 2, the scale is 3, so the 10 pixel image covers 35 to 65, and
    // alpha is 0.5. Two images a second give index 2, the cyan one, which the tint of ff00ff
    // reduces to blue. The one frame over a second keeps 2 * 61 / 60 clear of the step between two
    // images.
    run(*emitter, 61.0 / 60);
    EXPECT_TRUE(shows({{50, 50, 0x00007E}, {63, 37, 0x00007E}, {67, 50, BLACK}}));
    EXPECT_EQ(display.drawCalls(), 1);

    // Disposing the emitter also takes its renderer off the stage.
    emitter->dispose();
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST_F(EmitterTest, ABrokenDescriptionIsRefusedWithItsReason)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<emitter", "at byte"},
        {"<emitter fps='0'/>", "fps"},
        {"<emitter><steadyClock ticksPerCall='many'/></emitter>", "ticksPerCall of <steadyClock>"},
        {"<emitter><actions><explode/></actions></emitter>", "<explode> in <actions>"},
        {"<emitter><actions><alphaCurve/></actions></emitter>", "no readable values"},
        {"<emitter><actions><spawn/></actions></emitter>", "no trigger"},
    };
    // A part of the message is enough, so the rest of its wording may change freely.
    for (const auto& item : cases)
        EXPECT_THAT([&] { EmitterDescription::fromXml(item.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(item.second)));
}

} // namespace tarrowind
