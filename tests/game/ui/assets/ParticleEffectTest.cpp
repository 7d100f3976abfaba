/*
 * Builds particle projects in memory, loads them through the lobby's asset manager and steps the
 * resulting effects frame by frame. Each project is written as a file, queued and loaded;
 * instances are then created from it and attached to the stage. Some tests check motion, spawning
 * and destruction, others the exact limits on particles, descriptions and memory, with a case at
 * the limit and one just past it. Projects and effects draw on shared memory counters, so tests
 * that repeat a load purge the manager between cases, and release what was dropped before they
 * expect a counter at zero.
 */
#include "game/ui/assets/AssetsFixture.h"
#include "game/ui/controls/ParticleAnimation.h"
#include "game/ui/controls/ParticleSimulationObject.h"
#include "game/ui/particles/EffectMemory.h"
#include "game/ui/particles/ProjectMemory.h"
#include "game/ui/particles/SimLoader.h"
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

    // The file has the same name each time, so a test that loads several projects in turn must
    // purge in between, or it could find the earlier one.
    void loadProject(const sample::Entries& emitters, const sample::Entries& others = {})
    {
        write({{"effect.psim", sample::particleProject(emitters, others)}});
        LobbyAssets::manager().enqueue("effect.psim");
        load(LobbyAssets::manager());
    }

    // Creates a separate instance of the loaded project on each call and puts it on the stage. The
    // caller ends it with destroy().
    std::shared_ptr<ParticleSimulationObject> newEffect()
    {
        auto effect = LobbyAssets::manager().createParticleSimInstance("effect");
        effect->setRenderTarget(stage);
        return effect;
    }

    /// `count` particles: one carrying `padding` bytes, then one carrying `sharedPadding`, which the others repeat
    /// by reference, two bytes each.
    static std::string packedSnapshot(std::size_t count, std::size_t padding, std::size_t sharedPadding)
    {
        // The padding sits in a member of its own, so its size changes the bytes but not the
        // particle. The other members are all 1.
        const auto record = [](std::size_t size) {
            amf3::Record record{std::string(Particle2DSnapshot::CLASS_ALIAS), {{"padding", {std::string(size, 'p')}}}};
            for (const char* name :
                 {"x", "y", "vx", "vy", "rotation", "omega", "initLife", "initScale", "initAlpha", "life", "scale",
                  "alpha", "mass", "colorR", "colorG", "colorB", "currentAnimationFrame"})
                record.members.push_back({name, {1}});
            return amf3::Value{record};
        };
        // Encodes a genuine array of two records and then patches it, so count must be at least 2:
        // both records are written whatever it says.
        const Bytes two = amf3::encode({amf3::Array{record(padding), record(sharedPadding)}});
        // The array's count, written as an integer is, and the repeats of the value at index 2.
        const Bytes countBytes = amf3::encode({std::int32_t(count << 1 | 1)});
        // Keeps the array's marker, replaces its one-byte count and copies the rest. The new count
        // drops the integer's own marker; for 4096 particles it is 4096 << 1 | 1 = 8193, which
        // takes two bytes.
        Bytes bytes{two.front()};
        bytes.insert(bytes.end(), countBytes.begin() + 1, countBytes.end());
        bytes.insert(bytes.end(), two.begin() + 2, two.end());
        // 0x0A marks an object, and 0x04 is index 2 shifted left by one with the low bit clear,
        // which means a reference. The array itself is index 0 and the padded records are 1 and 2.
        for (std::size_t repeat = 2; repeat < count; ++repeat)
            bytes.insert(bytes.end(), {0x0A, 0x04});
        return std::string(asText(bytes));
    }

    // Steps by a fixed sixtieth of a second, so a clock of one tick per call gives one particle a
    // frame.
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
    // At 600 a second the arrow covers 10 a frame, so the 95 from (10, 0) to (10, 95) are done
    // within the tenth frame.
    aimed->setDestination(10, 95);
    run(*aimed, 1);
    // Taken after one frame, because before that no particle has been born.
    const auto watch = aimed->watchFirstParticle();
    run(*aimed, 9);
    run(*other, 10);

    EXPECT_TRUE(watch->isDead());
    // Emitters stand in the project's order, so index 1 is the spark. It was born at the new
    // target, which shows that the death zone moved along with the waypoint.
    EXPECT_LT(distance(aimed->emittersArr()[1]->particles()[0].position, {10, 95}), 1e-6);
    EXPECT_EQ(other->emittersArr()[1]->numParticles(), 0U);
    // The unaimed instance flies on along x: 10 + 10 frames of 10 = 110, far from its death zone,
    // so it has no spark.
    EXPECT_NEAR(other->emittersArr()[0]->particles()[0].position.x, 110, 1e-6);
}

TEST_F(ParticleEffectTest, MovesAreRelativeToTheAuthoredPositionsAndDoNotAddUp)
{
    loadProject({{"arrow", ARROW}});
    const auto effect = newEffect();
    const auto emitter = effect->emittersArr()[0];
    // Both are references into the live emitter, so the later comparisons see each move without
    // fetching them again.
    const Point& birthplace = emitter->initializers().position[0].position;
    const Point& waypoint = *positionsOf(emitter->actions()[0])[0];

    effect->setInitialPosition(5, 5);
    // The initial position shifts only the birthplace, 10 + 5 = 15, and leaves the waypoint alone.
    EXPECT_EQ(std::pair(birthplace, waypoint), std::pair(Point{15, 5}, Point{1000, 0}));
    effect->setSimulationPosition(100, 50);
    effect->setSimulationPosition(100, 50);
    // The second identical call changes nothing, and the earlier shift by 5 is replaced: x is 10 +
    // 100 = 110, not 115 or 210.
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
    // Stops births in all emitters, so the five frames that follow add nothing to the final count.
    effect->setTicksPerCall(0);
    run(*effect, 5);
    effect->resetTicksPerCall();
    run(*effect, 1);
    // Five descriptions make four emitters, because b.new takes the place of b.
    EXPECT_EQ(effect->numberOfEmitters(), 4U);
    // One frame at the restored rates gives 2 from a and 3 from b.new. The inactive emitter and
    // the one without a clock give none; a single rate for all could not add up to this.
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
    // The repeated call must not announce the destruction again.
    first->destroy();
    // Drops the project from the manager while the second instance is still in use; its particles
    // must survive that.
    LobbyAssets::purge();
    freeReleased();

    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(first->numberOfEmitters(), 0U);
    EXPECT_EQ(stage.numChildren(), 1);
    EXPECT_EQ(second->numberOfParticles(), 2U);
    // The snapshot's particles are at (40.5, 1) with all colours 1, so a white pixel proves that
    // the second instance is still drawn.
    EXPECT_EQ(display.screenshot().pixel(40, 1) & 0xFFFFFF, 0xFFFFFFU);
    // The snapshot that the instance still holds keeps its share of the projects' budget, until it goes.
    EXPECT_EQ(ProjectMemory::held(), 2 * sizeof(Particle2DSnapshot));
    second->destroy();
    EXPECT_EQ(ProjectMemory::held(), 0U);
}

TEST_F(ParticleEffectTest, TheEffectsPlayingKeepAtMostTheirBudgetTogetherAndOnePastItPlaysNothing)
{
    loadProject({{"rain", "<emitter><steadyClock ticksPerCall='1'/></emitter>"}});
    // Measures what a single effect costs by creating one and destroying it, so that the budgets
    // below need no fixed byte counts.
    const std::uint64_t one = [&] {
        const auto effect = newEffect();
        const std::uint64_t held = EffectMemory::held();
        effect->destroy();
        return held;
    }();
    // Its copy of the description counted as the project's own is, and its emitter beside it.
    EXPECT_GT(one, std::string("<emitter><steadyClock ticksPerCall='1'/></emitter>").size() *
                       ProjectMemory::BYTES_PER_DESCRIPTION_BYTE);
    EXPECT_EQ(EffectMemory::held(), 0U);

    // Exactly twice the cost admits two effects, one byte less only one. Three are created each
    // time, so the last is refused in both cases.
    for (const auto& [budget, playing] : {std::pair{2 * one, 2U}, std::pair{2 * one - 1, 1U}}) {
        SCOPED_TRACE(budget);
        const EffectMemory::BudgetForTests budgetForTests(budget);
        std::vector<std::shared_ptr<ParticleSimulationObject>> effects;
        for (int i = 0; i < 3; ++i)
            effects.push_back(newEffect());
        run(*effects.back(), 2);
        EXPECT_EQ(std::ranges::count_if(effects, [](const auto& effect) { return effect->numberOfEmitters() == 1; }),
                  playing);
        // An effect with room would have 2 particles after the two frames.
        EXPECT_EQ(effects.back()->numberOfParticles(), 0U);
        EXPECT_EQ(EffectMemory::held(), playing * one);
        // Each refused effect logs one line: one under the larger budget, two under the smaller.
        EXPECT_EQ(errors.linesWith("this one plays nothing"), int(3 - playing));

        // One that is destroyed makes room for the next.
        effects.front()->destroy();
        // With one effect fewer held, the cost of another fits under both budgets.
        effects.push_back(newEffect());
        EXPECT_EQ(effects.back()->numberOfEmitters(), 1U);
        for (const auto& effect : effects)
            effect->destroy();
        freeReleased();
        EXPECT_EQ(EffectMemory::held(), 0U);
        // The lines are counted afresh for the next budget.
        errors.clearLog();
    }
}

TEST_F(ParticleEffectTest, ASnapshotGivesAsManyParticlesAsAnEmitterHoldsAndOneMoreIsDamage)
{
    constexpr std::size_t MOST = Particle2DSnapshot::MAX_PARTICLES;
    constexpr std::size_t DECODED = Particle2DSnapshot::MAX_DECODED_BYTES;
    // Each repeat costs what the record that it repeats holds: padded so, the most particles fill the decoding's bound.
    const auto decoded = [](std::size_t padding, std::size_t sharedPadding) {
        return amf3::decodedMemory(asBytes(packedSnapshot(MOST, padding, sharedPadding)));
    };
    // A shared byte is decoded MOST - 1 times, once for the second record and once for each
    // repeat. The division rounds down, so the total stays at or under the bound.
    const std::size_t sharedPadding = (DECODED - decoded(0, 0)) / (MOST - 1);
    // The rest goes into the first record, which is decoded once, so it can be met to the byte.
    // With 10'000 bytes to fill and 4096 particles, the shared padding would be 2, using 8190, and
    // this 1810.
    const std::size_t fill = DECODED - decoded(0, sharedPadding);
    const std::string pastDecoding = "takes more than " + std::to_string(DECODED) + " bytes once decoded";
    // Three particles may take what four do at most, the array's own counted as one, beside the file's bytes: the
    // third repeats the second, which carries the padding, so that it is decoded twice and held once.
    constexpr std::size_t FOUR = 4 * Particle2DSnapshot::MAX_DECODED_BYTES_PER_PARTICLE;
    // Gives how far a file of three particles lies past its allowance, negative while it is under.
    // The operands are made signed because an unsigned difference would wrap.
    const auto pastThree = [](std::size_t padding) {
        const std::string file = packedSnapshot(3, 0, padding);
        return std::int64_t(amf3::decodedMemory(asBytes(file))) - std::int64_t(FOUR + file.size());
    };
    // A byte of padding adds two decoded bytes but also raises the allowance by one through the
    // file's size, so the gap closes by one a byte. The length prefix shifts this slightly, so the
    // search starts a little low and climbs to the first size that is not under.
    std::size_t fillThree = std::size_t(-pastThree(0)) - 8;
    while (pastThree(fillThree) < 0)
        ++fillThree;

    const std::tuple<const char*, std::string, std::optional<std::string>, std::size_t> cases[] = {
        {"as many as an emitter holds", particleSnapshot(MOST), {}, MOST},
        {"one more", particleSnapshot(MOST + 1), "A snapshot holds more than 4096 particles", 0},
        {"repeats that fill the decoding", packedSnapshot(MOST, fill, sharedPadding), {}, MOST},
        {"a byte past the decoding", packedSnapshot(MOST, fill + 1, sharedPadding), pastDecoding, 0},
        // Two bytes a repeat: a file within its bound that would stand for 64 MB and more, refused by its count.
        {"a file of repeats", packedSnapshot(Particle2DSnapshot::MAX_FILE_BYTES / 2 - 1'000, 0, 0),
         "A snapshot holds more than 4096 particles", 0},
        {"three particles padded to what three may take", packedSnapshot(3, 0, fillThree), {}, 3},
        {"a byte more", packedSnapshot(3, 0, fillThree + 1), "bytes once decoded", 0},
    };
    for (const auto& [name, snapshot, refusal, particles] : cases) {
        SCOPED_TRACE(name);
        // Keeps the file's own size out of play, so that a refusal can come only from the count or
        // the decoded size.
        ASSERT_LE(snapshot.size(), Particle2DSnapshot::MAX_FILE_BYTES);
        if (refusal)
            errors.expect(*refusal);
        loadProject({{"rain", "<emitter/>"}}, {{"emitterSnapshot_rain.bytearray", snapshot}});
        if (refusal) {
            // A refused project must leave no object behind under its name.
            EXPECT_FALSE(LobbyAssets::manager().getObject("effect"));
        } else {
            EXPECT_EQ(newEffect()->numberOfParticles(), particles);
        }
        LobbyAssets::purge();
    }
}

TEST_F(ParticleEffectTest, AProjectIsRefusedPastWhatItsEmittersMayHoldTogether)
{
    const auto emitters = [](std::size_t count, std::size_t xmlBytes = 0) {
        sample::Entries entries;
        // Shares the bytes out exactly, with the remainder going to the first emitters: 65'537
        // over two gives 32'769 and 32'768. The bare text takes 26 bytes, so the first is padded
        // with 32'743. A total of 0 leaves the text bare.
        for (std::size_t i = 0; i < count; ++i) {
            // Padded with a comment to its share of the bytes.
            const std::size_t share = xmlBytes / count + (i < xmlBytes % count ? 1 : 0);
            const std::string bare = "<emitter><!----></emitter>";
            const std::string padding(share > bare.size() ? share - bare.size() : 0, 'p');
            entries.push_back({"e" + std::to_string(i), "<emitter><!--" + padding + "--></emitter>"});
        }
        return entries;
    };
    // Gives the first emitters a full snapshot each and, if asked, the next one a smaller. The
    // names follow those of the emitters, so there must be an emitter for each snapshot.
    const auto snapshots = [](std::size_t full, std::size_t more) {
        sample::Entries entries;
        for (std::size_t i = 0; i < full; ++i)
            entries.push_back({"emitterSnapshot_e" + std::to_string(i) + ".bytearray",
                               packedSnapshot(Particle2DSnapshot::MAX_PARTICLES, 0, 0)});
        if (more > 0)
            entries.push_back({"emitterSnapshot_e" + std::to_string(full) + ".bytearray", particleSnapshot(more)});
        return entries;
    };
    constexpr std::size_t MOST = SimLoader::MAX_EMITTERS;
    constexpr std::size_t XML = SimLoader::MAX_EMITTER_XML_BYTES_TOGETHER;
    // 32'768 / 4096 = 8 full snapshots. The cases use nine emitters, so that the one particle too
    // many has an emitter to belong to.
    constexpr std::size_t FULL = SimLoader::MAX_SNAPSHOT_PARTICLES_TOGETHER / Particle2DSnapshot::MAX_PARTICLES;
    const std::tuple<const char*, sample::Entries, sample::Entries, std::optional<std::string>> cases[] = {
        {"as many emitters as a project may have", emitters(MOST), {}, {}},
        {"one more", emitters(MOST + 1), {}, "The project has more than 64 emitters."},
        {"descriptions that take the bytes allowed", emitters(2, XML), {}, {}},
        {"a byte more", emitters(2, XML + 1), {}, "The emitters' descriptions take more than 65536 bytes together."},
        {"snapshots of as many particles as the game holds", emitters(FULL + 1), snapshots(FULL, 0), {}},
        {"one more", emitters(FULL + 1), snapshots(FULL, 1), "The snapshots hold more than 32768 particles together."},
    };
    for (const auto& [name, described, others, refusal] : cases) {
        SCOPED_TRACE(name);
        if (refusal)
            errors.expect(*refusal);
        loadProject(described, others);
        if (refusal) {
            EXPECT_FALSE(LobbyAssets::manager().getObject("effect"));
        } else {
            EXPECT_EQ(newEffect()->numberOfEmitters(), described.size());
        }
        LobbyAssets::purge();
        freeReleased();
    }
}

TEST_F(ParticleEffectTest, TheProjectsKeepAtMostTheirBudgetTogether)
{
    const std::string description = "<emitter><steadyClock ticksPerCall='1'/></emitter>";
    const std::string project =
        sample::particleProject({{"rain", description}}, {{"emitterSnapshot_rain.bytearray", particleSnapshot(2)}});
    // The descriptions, the emitter's and the atlas's, are weighed before they are read, and a snapshot at the most
    // that one may keep before it is decoded, then at what it keeps.
    const std::uint64_t described = (description.size() + sample::atlasXml({"emitter_rain_image_0"}).size()) *
                                    ProjectMemory::BYTES_PER_DESCRIPTION_BYTE;
    // This is what must be free at the moment of loading, far more than the two particles that are
    // kept afterwards.
    const std::uint64_t needed = described + Particle2DSnapshot::MAX_PARTICLES * sizeof(Particle2DSnapshot);
    const std::uint64_t kept = described + 2 * sizeof(Particle2DSnapshot);
    // Each row gives the budget, the number of projects queued and the number that load. In the
    // last, the loaded project keeps its share and the other lacks one byte of what it needs.
    const std::tuple<std::uint64_t, int, int> cases[] = {
        {needed, 1, 1},
        {needed - 1, 1, 0},
        {2 * needed, 2, 2},
        // Whichever comes first, the other cannot be decoded beside it.
        {needed + kept - 1, 2, 1},
    };
    for (const auto& [budget, projects, loaded] : cases) {
        SCOPED_TRACE(budget);
        const ProjectMemory::BudgetForTests budgetForTests(budget);
        if (loaded < projects)
            errors.expect("what all particle projects keep would pass its budget of " + std::to_string(budget));
        for (int i = 0; i < projects; ++i) {
            write({{"effect" + std::to_string(i) + ".psim", project}});
            LobbyAssets::manager().enqueue("effect" + std::to_string(i) + ".psim");
        }
        load(LobbyAssets::manager());
        int found = 0;
        for (int i = 0; i < projects; ++i)
            found += LobbyAssets::manager().getObject("effect" + std::to_string(i)) ? 1 : 0;
        EXPECT_EQ(found, loaded);
        // Loaded projects are charged what they keep, not what was set aside for decoding, and a
        // refused one is charged nothing.
        EXPECT_EQ(ProjectMemory::held(), std::uint64_t(loaded) * kept);
        LobbyAssets::purge();
        freeReleased();
        EXPECT_EQ(ProjectMemory::held(), 0U);
    }
}

TEST_F(ParticleEffectTest, ADisabledAnimationStandsStillAndAOneShotGoesByItself)
{
    loadProject({{"coins", "<emitter><steadyClock ticksPerCall='1'/></emitter>"}});
    const auto weather = make<ParticleAnimation>("effect");
    weather->stepSimulation(0.1);
    weather->setEnabled(false);
    weather->stepSimulation(0.1);
    // A tenth of a second is six frames at one particle each. The second step, made while
    // disabled, adds none.
    EXPECT_EQ(weather->effect().numberOfParticles(), 6U);
    EXPECT_FALSE(weather->visible());

    const auto shower = make<OneShotParticleAnimation>("effect");
    shower->setAutoDestroyTime(2.5);
    stage.addChild(shower);
    // Once the animation is on the stage, a new time has no effect: it goes after 2.5 seconds, not
    // 9.
    shower->setAutoDestroyTime(9);
    // The loop counts milliseconds and the destroy time seconds, so 2450 lies just before the end
    // and the next 100 pass it.
    loop().runFor(2450);
    EXPECT_GT(shower->effect().numberOfParticles(), 0U);
    loop().runFor(100);
    EXPECT_EQ(stage.numChildren(), 0);
    EXPECT_TRUE(shower->effect().isDisposed());
}

} // namespace tarrowind
