/*
 * Holds the built art against the sample content, using the loaders, movies, particle effects and
 * sound decoder of the game itself. The pack has to lie beside the test's executable before these
 * tests run. Most tests load a folder or library through `load` and then ask the asset manager for
 * what the content names; battle effects are also played out by `playToItsEnd`. Some pictures are
 * only looked for on disk, and the sounds are read straight from their files.
 */
#include "base/Files.h"
#include "engine/display/Container.h"
#include "engine/movies/Movie.h"
#include "engine/render/Texture.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/ParticleSimulationObject.h"
#include "platform/sound/Sound.h"
#include "proto/GameContent.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace tarrowind {
namespace {

/// The built art, as the game's own loaders read it.
class SampleArt : public testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    // Takes a file or a whole folder. Loading reports its progress through the callback, so the
    // game's loop is run until the ratio is exactly 1; only then may a test ask for the assets.
    void load(const std::filesystem::path& path)
    {
        assets->enqueueFile(path);
        bool isLoaded = false;
        assets->loadQueue(*assets, [&](double ratio) { isLoaded = ratio == 1; });
        game.loop().runUntil([&] { return isLoaded; });
    }

    // Decides which attack labels a card's movie needs, and whether its weapon's effect may fly.
    static bool isRanged(const proto::CardTemplateTO& card)
    {
        return card.job == "ranger" || card.job == "magician" || card.job == "alchemist";
    }

    /// Plays an effect as a battle does, and tells whether it flew to its target.
    bool playToItsEnd(const std::string& name)
    {
        SCOPED_TRACE(name);
        const auto layer = make<Container>();
        const auto effect = assets->createParticleSimInstance(name);
        effect->setRenderTarget(*layer);
        effect->setInitialPosition(800, 300);
        effect->setDestination(150, 420);
        // Asked after a destination has been offered, so the answer tells whether the effect makes
        // use of one.
        const bool flies = effect->hasDestination();

        // Two frames are a thirtieth of a second: an effect with no particles by then starts too
        // late. The loop below stops at its time limit as well, so an effect that never ends fails
        // the last check and does not hang the test.
        effect->advanceTime(2 * FRAME);
        EXPECT_GT(effect->numberOfParticles(), 0U);
        // A battle gives up on a projectile after three seconds, and on any other effect after two.
        while (effect->numberOfParticles() > 0 && effect->currentTime() < (flies ? 3 : 2))
            effect->advanceTime(FRAME);
        EXPECT_EQ(effect->numberOfParticles(), 0U);
        return flies;
    }

    // Declared first, so it is built before the assets that load through its loop, and destroyed
    // after them.
    GameFixture game;
    const proto::GameContentTO content = GameFixture::sampleContent();
    const std::filesystem::path pack = executableDirectory() / "pack/SD";
    const std::shared_ptr<ExtendedAssetManager> assets = make<ExtendedAssetManager>(1.0);
};

TEST_F(SampleArt, NoTwoAssetsOfAFolderShareAName)
{
    // The size of a missing file throws, so the test also fails if the list of warnings was not
    // written.
    EXPECT_EQ(std::filesystem::file_size(executableDirectory() / "art-warnings.txt"), 0U) << "see art-warnings.txt";
}

TEST_F(SampleArt, EveryCardHasItsPicturesAndTheLabelsThatItsBehavioursWaitFor)
{
    // `textureExists` knows only what has been loaded, so the thumbnails need this. The other
    // pictures are merely looked for on disk.
    load(pack / "heroProfileImages");
    for (const auto& card : content.cards) {
        const auto& id = card.graphicId;
        SCOPED_TRACE(id);
        EXPECT_TRUE(assets->textureExists(id + "-thumb"));
        for (const auto& file :
             {"heroCardImages/card-" + id, "characterHeadImages/" + id + "Head", "dialogueProfiles/dialogueimg-" + id})
            EXPECT_TRUE(exists(pack / (file + ".png")));

        // Each list names labels that must stand on strictly rising frames. Labels in different
        // lists are not compared, so a skill's hit may come before, during or after its shake.
        std::vector<std::vector<std::string>> orders = {
            {"attack", isRanged(card) ? "attackFire" : "attackHit", "attackEnd"},
            {"skill attack", "startParticles", "skill attackEnd"}};
        if (!isRanged(card)) {
            orders.push_back({"skill attack", "skillHit", "skill attackEnd"});
            orders.push_back({"skill attack", "shakeBegin", "shakeEnd", "skill attackEnd"});
        }
        for (const std::string clip : {"idle", "idle to ready", "victory", "defend", "damage", "die", "dead",
                                       "idle to run", "run", "run to idle", "comeback from attack"})
            orders.push_back({clip, clip + "End"});

        load(pack / "characters" / (id + "Animations.zip"));
        const auto movie = assets->createAnimationMovieInstance(id + "Animations", "Character");
        for (const auto& order : orders) {
            // Starting from -1 lets the first label stand on frame 0, while a negative frame
            // fails.
            int previous = -1;
            for (const auto& label : order) {
                const int frame = movie->getFrameForLabel(label);
                // `std::exchange` hands over the previous frame and stores this one for the next
                // label, in one step.
                EXPECT_GT(frame, std::exchange(previous, frame)) << label;
            }
        }
        // Accepts heights from 130 to 270.
        EXPECT_NEAR(movie->height(), 200, 70) << "the health bar sits on top of these bounds";
        // Dropped before the next card, so that the libraries do not pile up in the manager.
        assets->removeAnimationLibraryOrParticleSim(id + "Animations");
    }
}

TEST_F(SampleArt, BattleEffectsStartAtOnceAndEndByThemselves)
{
    for (const auto* folder : {"battleattack", "battleskill", "battleTarot"})
        load(pack / folder);

    // Cards may share a weapon, so the map makes each effect play once; the last card with that
    // weapon decides its kind.
    std::map<std::string, bool> weaponsAreRanged;
    for (const auto& card : content.cards)
        weaponsAreRanged[card.weaponEffect.value()] = isRanged(card);
    std::set<bool> rangedWeaponsFly;
    for (const auto& [weapon, isRanged] : weaponsAreRanged) {
        const bool flies = playToItsEnd(weapon + "_attack_particles");
        if (isRanged)
            rangedWeaponsFly.insert(flies);
        else
            EXPECT_FALSE(flies) << weapon;
    }
    // A set is sorted and holds no duplicates, so this asks for both kinds among the ranged
    // weapons: at least one that flies and at least one that does not.
    EXPECT_THAT(rangedWeaponsFly, testing::ElementsAre(false, true));

    // A skill's effect may fly or not, so the answer is ignored. Of the tarots, "death" alone must
    // fly.
    for (const auto& skill : content.skills)
        playToItsEnd(skill.effectId);
    for (const auto& tarot : content.tarots)
        EXPECT_EQ(playToItsEnd(tarot.id + "TarotEffect"), tarot.id == "death");
}

TEST_F(SampleArt, EveryLocationHasABattlefieldAndGroundOnTheMap)
{
    load(pack / "backgrounds");
    load(pack / "worldmap");
    for (const auto& location : content.locations) {
        SCOPED_TRACE(location.id);
        // 4 * 2400 / 160 makes 60 pieces. Of the front only the last piece is asked for: its
        // numbers start at 0, so a width of 2400 needs number 59.
        EXPECT_EQ(assets->getTextures(location.battleBg + "Back").size(), 4U * 2400 / 160);
        EXPECT_TRUE(assets->textureExists(location.battleBg + "Front" +
                                          std::to_string(4 * location.frontParallaxWidth / 160 - 1)));
        // The map is cut into squares of 200, 20 to a row. The division has to drop its remainder
        // before the row is multiplied: x 450 and y 250 give 1 * 20 + 2 = 22.
        EXPECT_TRUE(assets->textureExists("tarrowindMap" + std::to_string(location.y / 200 * 20 + location.x / 200)));
    }
    for (const auto& event : content.timedLocations) {
        EXPECT_TRUE(assets->createAnimationMovieInstance("worldmap_anims", event.graphicId));
        EXPECT_TRUE(exists(pack / "specialLocations" / (event.bannerId + ".png")));
    }
}

TEST_F(SampleArt, EverySoundIsHeardAsSoonAsItIsPlayed)
{
    // A tap's click must answer the finger; any other sound keeps time with its cue in a battle or a scene.
    constexpr double TAP_LIMIT = 15;
    constexpr double CUE_LIMIT = 30;

    int sounds = 0;
    for (const auto* folder : {"pack", "assets"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(executableDirectory() / folder)) {
            if (entry.path().extension() != ".mp3")
                continue;
            const std::string name = entry.path().filename().string();
            const Sound sound(readWholeFile(entry.path()));
            const std::vector<std::int16_t> samples = sound.decode();

            // It is heard from the first sample that reaches a tenth of its loudest.
            int loudest = 0;
            for (const std::int16_t sample : samples)
                loudest = std::max(loudest, std::abs(sample));
            // With a loudest sample of 10000, the first of 1000 or more counts as heard. Samples
            // are taken as int, since ten times a 16-bit value may not fit in 16 bits.
            const auto first =
                std::ranges::find_if(samples, [&](int sample) { return 10 * std::abs(sample) >= loudest; });
            // The channels' samples alternate, so the index is divided by their number: in stereo
            // at 44100 Hz, index 882 is frame 441, or 10 ms.
            const auto frames = (first - samples.begin()) / sound.channelCount();
            const double silence = 1000.0 * static_cast<double>(frames) / sound.sampleRate();

            EXPECT_LE(silence, name.starts_with("ui_") ? TAP_LIMIT : CUE_LIMIT) << folder << "/" << name;
            ++sounds;
        }
    }
    // The catalogue's clicks, effects, stings and music, and the loading music built into the game.
    EXPECT_GE(sounds, 50);
}

} // namespace
} // namespace tarrowind
