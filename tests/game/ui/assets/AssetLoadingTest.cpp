/*
 * Loads art through the asset managers and checks the progress reports, the assets that can be
 * used afterwards, the errors and the signal for damaged files. A test usually writes files into
 * the assets folder, queues a folder or a file, runs the load to its end and then asks the manager
 * for assets by name. A file that fails is reported and left out while the load still ends with a
 * report of 1, as whoever waits for that report could not go on otherwise. Descriptions are tested
 * at their size bound and one byte past it, and memory budgets are set so tightly that one more
 * asset does not fit.
 */
#include "engine/assets/TextureAtlas.h"
#include "engine/movies/LibraryDescription.h"
#include "engine/movies/Movie.h"
#include "engine/particles/EmitterDescription.h"
#include "game/shell/MenuAssetsLoadingScreen.h"
#include "game/ui/assets/AssetsFixture.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/AnimationMovieLoader.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/particles/SimLoader.h"
#include "platform/Timers.h"
#include "support/HeldWorkers.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

namespace tarrowind {

using testing::DoubleEq;
using testing::ElementsAre;

class AssetLoadingTest : public AssetsFixture {
protected:
    const std::string library = sample::library(R"({"name": "one", "frames": 50}, {"name": "two", "frames": 50})");
    const std::string project = sample::particleProject({{"fire", "<emitter/>"}});
    // Refers to the manager as it is when the test starts. After LobbyAssets::purge() the tests
    // ask for LobbyAssets::manager() again instead of going on with this reference.
    ExtendedAssetManager& assets = LobbyAssets::manager();
};

TEST_F(AssetLoadingTest, ProgressRisesToExactlyOneOneAndHeldAssetsAreNotLoadedAgain)
{
    write({{"p/a.png", sample::png(10, 10)},
           {"p/a.xml", sample::atlasXml({"icon"})},
           {"p/b.png", sample::png(1, 1)},
           {"p/hero.zip", library},
           {"p/fire.psim", project}});
    assets.enqueue("p");
    // hero.zip is already queued through its folder, so this is a duplicate.
    assets.enqueue("p/hero.zip");
    // With five files this is 0.999 - 0.12 = 0.879. The four reports before the end then stand at
    // 0.21975, 0.4395, 0.65925 and 0.879, and the last one is exactly 1.
    const double files = 0.999 - 0.5 * 1.2 / 5;
    EXPECT_THAT(load(assets),
                ElementsAre(DoubleEq(files / 4), DoubleEq(files / 2), DoubleEq(files * 0.75), DoubleEq(files), 1));
    EXPECT_TRUE(assets.createAnimationMovieInstance("hero", "two"));
    EXPECT_TRUE(assets.createParticleSimInstance("fire"));

    const auto icon = assets.getTexture("icon");
    assets.enqueue("p");
    // Everything in the folder is held already, so no steps are reported in between, and the
    // texture fetched before stays the same object.
    EXPECT_THAT(load(assets), ElementsAre(0.999, 1));
    EXPECT_EQ(assets.getTexture("icon"), icon);

    LobbyAssets::purge();
    // The test still holds a pointer to the texture, but the purge leaves it with nothing to draw.
    EXPECT_FALSE(icon->isDrawable());
    EXPECT_FALSE(LobbyAssets::manager().textureExists("icon"));
}

TEST_F(AssetLoadingTest, OneLoadAtATimeButTheNextMayStartFromTheLastReport)
{
    write({{"a.zip", library}, {"b.zip", library}});
    int finished = 0;
    assets.enqueue("a.zip");
    // The second load starts from within the report of 1. By then the first must count as ended,
    // or the inner loadQueue would throw like the one below.
    assets.loadQueue(owner, [&](double ratio) {
        if (ratio < 1)
            return;
        assets.enqueue("b.zip");
        // Counts only the closing report of the second load, so a sum of 1 shows that it ended
        // exactly once.
        assets.loadQueue(owner, [&](double next) { finished += next == 1; });
    });
    // The first load is still under way, as the loop has not run since it was started.
    EXPECT_THROW(assets.loadQueue({}), std::logic_error);
    loop().settle();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(assets.getAnimationLibrary("b"));
}

/// On real time, where the workers' results come as they are ready, and without a window.
class RealTimeAssetLoadingTest : public testing::Test, protected GameFixture {
protected:
    RealTimeAssetLoadingTest() : GameFixture(Settings{.timeMode = TimeMode::Real}) {}
};

TEST_F(RealTimeAssetLoadingTest, AnArchiveIsConvertedWhileAFileBesideItIsStillReadAndTheLoadEndsAfterBoth)
{
    // Reading a pipe waits until something opens it to write: the second file is read when the test says.
    replaceFile(ExtendedAssetManager::assetsFolder() / "hero.zip",
                asBytes(sample::library(R"({"name": "one", "frames": 50})")));
    const auto gate = ExtendedAssetManager::assetsFolder() / "gate.bin";
    ASSERT_EQ(mkfifo(gate.c_str(), S_IRUSR | S_IWUSR), 0);
    // Opened whatever happens below, so that the worker that reads it can end.
    struct Gate {
        std::filesystem::path path;
        bool isOpen = false;
        void open()
        {
            // The stream is a temporary that closes in the same statement, so the reader gets an
            // end of file without any bytes and the load reports gate.bin as failed. The flag
            // keeps the destructor from opening the pipe a second time, which would wait for a
            // reader that is gone.
            if (!std::exchange(isOpen, true))
                std::ofstream{path};
        }
        ~Gate() { open(); }
    } opening{gate};

    auto& assets = LobbyAssets::manager();
    assets.enqueue("hero.zip");
    assets.enqueueFile(gate);
    std::vector<double> progress;
    Scope listener;
    assets.loadQueue(listener, [&](double ratio) { progress.push_back(ratio); });

    // The library can appear now only if its conversion does not wait for the pipe, which nothing
    // has opened yet.
    EXPECT_TRUE(loop().runUntil([&] { return assets.getAnimationLibrary("hero") != nullptr; }, 30'000));
    // One report so far, and below 1, as gate.bin is still being read.
    EXPECT_THAT(progress, ElementsAre(testing::Lt(1)));
    // Announced before the pipe is opened, since the error can come from then on.
    errors.expect("Unable to load gate.bin");
    opening.open();
    EXPECT_TRUE(loop().runUntil([&] { return !assets.isLoading(); }, 30'000));
    // Opening the pipe adds one more step and then the end.
    EXPECT_THAT(progress, ElementsAre(testing::Lt(1), testing::Lt(1), 1));
    EXPECT_TRUE(assets.createAnimationMovieInstance("hero", "one"));
}

TEST_F(RealTimeAssetLoadingTest, AParticleProjectIsReadOnAWorkerWhileTheGameThreadGoesOn)
{
    // Holds the workers back until release(), so the project stays unread in the meantime.
    HeldWorkers held(platform.workers());
    Scope owner;
    const auto loader = make<SimLoader>();
    std::vector<std::string> failures;
    loader->failed.add(owner, [&](const std::string& reason) { failures.push_back(reason); });

    // Damaged, so that reading it on the game thread would show at once.
    loader->loadSim(toBytes("no archive"));
    bool turned = false;
    // When the timer fires, the loop has gone on after loadSim. No failure by then means that the
    // damaged bytes were not read on this thread.
    setTimeout(owner, 1, [&] { turned = true; });
    EXPECT_TRUE(loop().runUntil([&] { return turned; }, 30'000));
    EXPECT_THAT(failures, testing::IsEmpty());

    held.release();
    EXPECT_TRUE(loop().runUntil([&] { return !failures.empty(); }, 30'000));
    EXPECT_FALSE(loader->projectLoaded());
}

TEST_F(AssetLoadingTest, APurgeWhileArchivesConvertEndsTheLoadSilently)
{
    write({{"p/a.zip", library}, {"p/b.psim", project}});
    std::vector<double> progress;
    assets.enqueue("p");
    assets.loadQueue(owner, [&](double ratio) {
        progress.push_back(ratio);
        // Purges from inside the second report, before the load has ended. No further report may
        // follow, not even the closing 1, and neither archive may turn up later.
        if (progress.size() == 2)
            assets.purge();
    });
    loop().settle();
    EXPECT_EQ(progress.size(), 2U);
    EXPECT_FALSE(assets.getObject("a") || assets.getObject("b") || assets.isLoading());
}

TEST_F(AssetLoadingTest, AnArchiveThatFailsIsReportedAndLeftOutAndTheLoadEnds)
{
    // Each row is a file, its content and a part of the error it must cause. The project rows get
    // further step by step: no descriptor, no picture, an unreadable picture, no atlas
    // description, an unknown element in an emitter, and a snapshot of a single byte.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"bad.zip", "no archive", "Unable to load bad: "},
        {"bad.zip", sample::library("{}"), "name"},
        {"bad.psim", sample::zip({{"atlas_0.png", ""}}), "descriptor.json not found."},
        {"bad.psim", sample::zip({{"descriptor.json", "{}"}}), "atlas_0.png not found, cannot load this file"},
        {"bad.psim", sample::zip({{"descriptor.json", "{}"}, {"atlas_0.png", "no image"}}), "atlas_0.png: "},
        {"bad.psim", sample::zip({{"descriptor.json", "{}"}, {"atlas_0.png", sample::png(1, 1)}}),
         "atlas_0.xml not found"},
        {"bad.psim", sample::particleProject({{"a", "<emitter><oops/></emitter>"}}), "<oops>"},
        {"bad.psim", sample::particleProject({{"a", "<emitter/>"}}, {{"emitterSnapshot_a.bytearray", "\1"}}),
         "snapshot"},
    };
    for (const auto& [file, content, reason] : cases) {
        write({{file, content}});
        assets.enqueue(file);
        errors.expect(reason);
        // The load ends with 1 although the only file it had has failed.
        EXPECT_EQ(load(assets).back(), 1) << reason;
        EXPECT_FALSE(assets.getObject("bad"));
    }
}

TEST_F(AssetLoadingTest, TheArtsDescriptionsAreTakenAtTheirBoundsAndRefusedAsDamagedOneBytePast)
{
    // Each description is padded with blanks, which its reader skips, to its bound or to one byte more.
    const auto padded = [](std::string text, std::uint64_t size) {
        // The text must not be longer than size, as resize would then cut it instead of padding
        // it.
        text.resize(size, ' ');
        return text;
    };
    const auto project = [](const std::string& descriptor, const std::string& emitter, const std::string& atlas) {
        return sample::zip({{"descriptor.json", descriptor},
                            {"particleEmitter_fire.xml", emitter},
                            {"atlas_0.png", sample::png(10, 10)},
                            {"atlas_0.xml", atlas}});
    };
    // The region's name contains that of the emitter, fire, whose image it is.
    const std::string fireImages = sample::atlasXml({"emitter_fire_image_0"});
    const std::string movies = R"({"frameRate": 10, "atlases": [{"name": "a"}], "movies": []})";
    const auto atlasBytes = AtlasFiles::MAX_DESCRIPTION_BYTES;

    // what names the description as the error does, files builds the folder with that description
    // at a given size, and isLoaded asks for the asset that depends on it.
    struct Case {
        std::string what;
        std::uint64_t bound;
        std::function<sample::Entries(std::uint64_t)> files;
        std::function<bool(ExtendedAssetManager&)> isLoaded;
    };
    // In each row only the description under test grows. The others beside it stay small, so one
    // bound at a time can refuse.
    const Case cases[] = {
        {"tiles.xml", atlasBytes,
         [&](auto size) {
             return sample::Entries{{"p/tiles.png", sample::png(10, 10)},
                                    {"p/tiles.xml", padded(sample::atlasXml({"tile"}), size)}};
         },
         [](auto& assets) { return assets.textureExists("tile"); }},
        {"notes.xml", atlasBytes,
         [&](auto size) {
             // No picture of the same name lies beside it, so it is kept as plain XML and not read
             // as an atlas.
             return sample::Entries{{"p/notes.xml", padded("<notes/>", size)}};
         },
         [](auto& assets) { return assets.getXml("notes") != nullptr; }},
        {"library.json", LibraryDescription::MAX_BYTES,
         [&](auto size) {
             return sample::Entries{{"p/hero.zip", sample::zip({{"library.json", padded(movies, size)},
                                                                {"a.png", sample::png(10, 10)},
                                                                {"a.xml", sample::atlasXml({"box"})}})}};
         },
         [](auto& assets) { return assets.getAnimationLibrary("hero") != nullptr; }},
        {"a.xml", atlasBytes,
         [&](auto size) {
             return sample::Entries{{"p/hero.zip", sample::zip({{"library.json", movies},
                                                                {"a.png", sample::png(10, 10)},
                                                                {"a.xml", padded(sample::atlasXml({"box"}), size)}})}};
         },
         [](auto& assets) { return assets.getAnimationLibrary("hero") != nullptr; }},
        {"descriptor.json", SimLoader::MAX_DESCRIPTOR_BYTES,
         [&](auto size) {
             return sample::Entries{
                 {"p/fire.psim", project(padded(R"({"version": 3})", size), "<emitter/>", fireImages)}};
         },
         [](auto& assets) { return assets.getObject("fire") != nullptr; }},
        {"particleEmitter_fire.xml", EmitterDescription::MAX_XML_BYTES,
         [&](auto size) {
             return sample::Entries{
                 {"p/fire.psim", project(R"({"version": 3})", padded("<emitter/>", size), fireImages)}};
         },
         [](auto& assets) { return assets.getObject("fire") != nullptr; }},
        {"atlas_0.xml", SimLoader::MAX_ATLAS_DESCRIPTION_BYTES,
         [&](auto size) {
             return sample::Entries{
                 {"p/fire.psim", project(R"({"version": 3})", "<emitter/>", padded(fireImages, size))}};
         },
         [](auto& assets) { return assets.getObject("fire") != nullptr; }},
        {"emitterSnapshot_fire.bytearray", Particle2DSnapshot::MAX_FILE_BYTES,
         [&](auto size) {
             // The snapshot is not padded with blanks but built at the wanted size.
             return sample::Entries{
                 {"p/fire.psim", sample::particleProject({{"fire", "<emitter/>"}}, {{"emitterSnapshot_fire.bytearray",
                                                                                     particleSnapshotOfSize(size)}})}};
         },
         [](auto& assets) { return assets.getObject("fire") != nullptr; }},
    };

    int damage = 0;
    ExtendedAssetManager::damagedFileFound.add(owner, [&] { ++damage; });
    for (const auto& [what, bound, files, isLoaded] : cases) {
        for (const std::uint64_t size : {bound, bound + 1}) {
            // Emptied first, so that files of the row before, such as tiles.png, are not queued
            // along with those of this one.
            std::filesystem::remove_all(ExtendedAssetManager::assetsFolder() / "p");
            write(files(size));
            // Asked for anew in each turn, because the turn before ended with a purge.
            auto& manager = LobbyAssets::manager();
            manager.enqueue("p");
            const bool isPast = size > bound;
            if (isPast)
                errors.expect(what + " is larger than " + std::to_string(bound) + " bytes");
            // Set back for each size: damage has to be signalled exactly once past the bound and
            // not at all on it.
            damage = 0;
            EXPECT_EQ(load(manager).back(), 1) << what;
            EXPECT_EQ(isLoaded(manager), !isPast) << what << " of " << size << " bytes";
            EXPECT_EQ(damage, isPast ? 1 : 0) << what;
            // Without the purge the asset loaded at the bound would still be held, and the file
            // one byte larger would be skipped as already loaded instead of being read.
            LobbyAssets::purge();
        }
    }
}

TEST_F(AssetLoadingTest, WhatIsMissingIsReported)
{
    write({{"hero.zip", library}});
    assets.enqueue("hero.zip");
    // A missing file is noticed when it is queued, not when the queue is loaded.
    EXPECT_THROW(assets.enqueue("nobody.zip"), std::runtime_error);
    load(assets);

    errors.expect("three of the library hero");
    errors.expect("lost texture could not be found.");
    // A movie missing from a loaded library is reported and gives null, while asking for a library
    // that is not there throws, as it does below.
    EXPECT_FALSE(assets.createAnimationMovieInstance("hero", "three"));
    stage.addChild(assets.getImage("lost"));
    // The missing texture is drawn in magenta. The mask takes off the alpha byte before the
    // comparison.
    EXPECT_EQ(display.screenshot().pixel(126, 126) & 0xFFFFFF, 0xFF00FFU);
    EXPECT_FALSE(assets.textureExists("lost"));

    assets.removeAnimationLibraryOrParticleSim("hero");
    EXPECT_THROW(assets.createAnimationMovieInstance("hero", "one"), std::runtime_error);
    // No particle project was loaded in this test, so this name is unknown from the start.
    EXPECT_THROW(assets.createParticleSimInstance("fire"), std::runtime_error);
}

TEST_F(AssetLoadingTest, AnImageOrALoadPastThePicturesBudgetIsDamagedArtThatStillReleasesItsWaiter)
{
    write({{"heroCardImages/card-huge.png", sample::png(64, 64)}, {"ui/wide.png", sample::png(64, 64)}});
    int damage = 0;
    ExtendedAssetManager::damagedFileFound.add(owner, [&] { ++damage; });
    // A 64 by 64 picture takes 64 * 64 * 4 = 16384 bytes and the budget leaves 16383, so either
    // picture misses by one byte. Counting from what is held now keeps pictures loaded earlier out
    // of the sum.
    const PictureMemory::BudgetForTests nearlyFull(PictureMemory::held() + 64 * 64 * 4 - 1);
    errors.expect("Unable to load image");
    errors.expect("would pass its budget");
    int waited = 0;
    const auto image = stage.addChild(
        make<CustomImageLoader>(DynamicAssets::getCardImagePath("huge"), Callback<>{owner, [&] { ++waited; }}));
    // This picture is loaded by a display object, while wide.png goes through the queue. Both ways
    // have to signal the damage, which makes two.
    image->load();
    assets.enqueue("ui");
    load(assets);

    // The waiter is called although the picture failed.
    EXPECT_EQ(waited, 1);
    EXPECT_FALSE(image->isLoaded());
    EXPECT_FALSE(assets.textureExists("wide"));
    EXPECT_EQ(damage, 2);
}

TEST_F(AssetLoadingTest, AnAtlasOrALibraryPastTheAtlasesBudgetIsDamagedArtAndTakesNothing)
{
    write({{"ui/a.png", sample::png(10, 10)}, {"ui/a.xml", sample::atlasXml({"tip"})}, {"hero.zip", library}});
    int damage = 0;
    ExtendedAssetManager::damagedFileFound.add(owner, [&] { ++damage; });
    // Each holds one region, of a name as long as the other's: either fits, not both.
    const std::uint64_t budget = AtlasMemory::held() + AtlasFiles::bytesOfRegion("box");
    // Leaves room for one region on top of what is held, for as long as this object lives, which
    // is to the end of the test.
    const AtlasMemory::BudgetForTests oneRegion(budget);
    const std::string refusal = "would take what all atlases keep past its budget of " + std::to_string(budget);

    const auto loadLibrary = [&] {
        assets.enqueue("hero.zip");
        load(assets);
        return assets.getAnimationLibrary("hero") != nullptr;
    };
    const auto loadAtlas = [&] {
        assets.enqueue("ui");
        load(assets);
        return assets.textureExists("tip");
    };

    // The library comes first and takes the room, so the atlas is refused. Once the library is
    // gone the same atlas fits and the library is turned away: the order of loading decides, not
    // the asset.
    EXPECT_TRUE(loadLibrary());
    errors.expect("Unable to load a.png: The atlas's regions " + refusal);
    EXPECT_FALSE(loadAtlas());
    EXPECT_EQ(damage, 1);
    // The library's share comes back once it goes.
    assets.removeAnimationLibraryOrParticleSim("hero");
    // Removing the library lets go of it, and its share is free again once released objects have
    // been cleared away.
    freeReleased();
    EXPECT_TRUE(loadAtlas());
    errors.expect("Unable to load hero: The atlas's regions " + refusal);
    EXPECT_FALSE(loadLibrary());
    EXPECT_EQ(damage, 2);
}

TEST_F(AssetLoadingTest, TheAtlasesOfOneLoadAreBoundTogetherSoTheOneThatPassesIsRefusedAndTheNextLoadHasRoom)
{
    // Two atlases, each far within its own bounds and three fifths of what one load may take.
    std::vector<std::string> names;
    // Adds names as long as one more still fits into three fifths of the limit. They are all as
    // long as r00000, so its cost stands for each of them. Two such atlases need about six fifths,
    // so they cannot both pass.
    while ((names.size() + 1) * AtlasFiles::bytesOfRegion("r00000") <= AtlasMemory::MOST_IN_ONE_LOAD * 3 / 5)
        names.push_back(fmt::format("r{:05}", names.size()));
    const auto hostileAtlas = sample::atlasXml(names);
    write({{"hostile/a.png", sample::png(10, 10)},
           {"hostile/a.xml", hostileAtlas},
           {"hostile/b.png", sample::png(10, 10)},
           {"hostile/b.xml", hostileAtlas},
           {"honest/c.png", sample::png(10, 10)},
           {"honest/c.xml", sample::atlasXml({"tip"})}});

    // Read side by side, both may be refused, each while the other holds a part of the load's share.
    errors.allow("past what one load may take of that budget, " + std::to_string(AtlasMemory::MOST_IN_ONE_LOAD) +
                 " bytes");
    assets.enqueue("hostile");
    load(assets);
    // At most one of the two is there. Which one, or none, depends on how the reading of both
    // overlaps.
    EXPECT_FALSE(assets.getTextureAtlas("a") && assets.getTextureAtlas("b"));
    assets.enqueue("honest");
    load(assets);
    // What the load before was charged must not count against this one.
    EXPECT_TRUE(assets.textureExists("tip"));
}

TEST_F(AssetLoadingTest, AnIdThatLeavesItsFolderCountsAsAMissingFile)
{
    // The picture outside the assets folder really exists, so it is the path that is turned down
    // and not a missing file.
    write({{"skills/fire.png", sample::png(6, 4)}, {"../secret.png", sample::png(1, 1)}});
    EXPECT_THROW(assets.enqueue("skills/../../secret.png"), std::runtime_error);

    errors.expect("Unable to load image ");
    int released = 0;
    const Callback<> onLoaded{owner, [&] { ++released; }};
    const auto good = stage.addChild(make<CustomImageLoader>(DynamicAssets::getSkillImagePath("fire"), onLoaded));
    const auto bad =
        stage.addChild(make<CustomImageLoader>(DynamicAssets::getSkillImagePath("../../secret"), onLoaded));
    loop().runFrames(2);

    // The loader that failed calls back as well, so a screen that counts its pictures can go on.
    EXPECT_EQ(released, 2);
    EXPECT_EQ(good->width(), 6);
    EXPECT_FALSE(bad->isLoaded());
}

TEST_F(AssetLoadingTest, AMovieLoaderPlaysItsMoviesOnlyOnTheStage)
{
    write({{"dynamicallyLoaded/show.zip", library}});
    EXPECT_THROW(make<AnimationMovieLoader>("other"), std::runtime_error);
    const auto abandoned = make<AnimationMovieLoader>("show");
    // Disposed before its movies have arrived. It must still have no children when the test ends.
    abandoned->dispose();

    const auto loader = stage.addChild(make<AnimationMovieLoader>("show"));
    // Comes before the movies are there and has no lasting effect on them, as the first one plays
    // below.
    loader->stop();
    // Stops the second movie as soon as the load is complete. The name that the library does not
    // have is passed over.
    loader->addEventListener(Event::COMPLETE, owner, [&] { loader->stop({"unknown", "two"}); });
    loop().runFor(1050);
    // Off the stage time does not move the movies: the first is at frame 10 after 1050 and still
    // there after another 1000.
    loader->removeFromParent();
    loop().runFor(1000);

    EXPECT_THAT(loader->symbolNames(), ElementsAre("one", "two"));
    EXPECT_EQ(dynamic_cast<Movie&>(*loader->getChildAt(0)).frame(), 10);
    EXPECT_EQ(dynamic_cast<Movie&>(*loader->getChildAt(1)).frame(), 0);
    EXPECT_EQ(abandoned->numChildren(), 0);
}

TEST_F(AssetLoadingTest, TheLoadingScreenSwallowsTouchesAndPlaysWhileVisible)
{
    write({{"loading.zip", library}});
    // Loaded before the screen is made, which takes its movie from the embedded assets.
    EmbeddedAssets::manager().enqueue("loading.zip");
    load(EmbeddedAssets::manager());

    const auto screen = stage.addChild(make<MenuAssetsLoadingScreen>());
    loop().runFor(1050);
    // Whatever is hit at this point belongs to the screen, so nothing behind it gets the touch.
    EXPECT_TRUE(screen->contains(*stage.hitTest({1100, 600})));
    // While hidden the movie stands still, so its 10 frames come from the first 1050 alone.
    screen->setVisible(false);
    loop().runFor(1000);
    // The movie sits in a holder, which is the second child of the screen.
    const auto& holder = dynamic_cast<Container&>(*screen->getChildAt(1));
    EXPECT_EQ(dynamic_cast<Movie&>(*holder.getChildAt(0)).frame(), 10);
}

} // namespace tarrowind
