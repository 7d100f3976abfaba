/*
 * Runs the built asset pack through the game's asset managers and checks that movies, effects,
 * atlases and sounds come out usable. The fixture links the pack into the test platform's storage
 * and installs sample content before a test body starts. From there a test queues files or named
 * groups on a manager, runs the load, and then looks the results up by name in that same manager.
 * One test writes oversized pictures of its own, to check the bound on a single load and how loads
 * share the picture budget.
 */
#include "engine/movies/Movie.h"
#include "engine/movies/MovieLibrary.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/render/PictureMemory.h"
#include "engine/render/Png.h"
#include "game/features/battle/BattleMusicTasks.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/content/GameContent.h"
#include "game/shell/MenuAssetsLoadingScreen.h"
#include "game/ui/assets/AssetsFixture.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/ParticleSimulationObject.h"
#include "platform/sound/SoundOutput.h"
#include "proto/GameContent.h"

namespace tarrowind {

/// What the asset builder has made, read by the game.
class SamplePackTest : public AssetsFixture {
protected:
    // GoogleTest builds the fixture anew for each test, so the links and the content are set up
    // again every time. The links carry the folder names that the storage directory is searched
    // by, and creating one throws if an entry of that name is already there.
    SamplePackTest()
    {
        for (const char* folder : {"SD", "common"})
            std::filesystem::create_directory_symlink(pack / folder, platform.storage().storageDirectory() / folder);
        GameContent::instance().updateContent(sampleContent());
    }

    // Collects file names without folder or extension, which is how the managers are asked for
    // them. The extension is given with its dot, as in ".zip", and a name found in two folders is
    // listed twice.
    std::vector<std::string> namesOf(std::string_view extension) const
    {
        std::vector<std::string> names;
        for (const auto& item : std::filesystem::recursive_directory_iterator(pack)) {
            if (item.path().extension() == extension)
                names.push_back(item.path().stem());
        }
        // The callers loop over this list, so an empty one would let them pass without checking
        // anything.
        EXPECT_FALSE(names.empty());
        return names;
    }

    // Initialised before the constructor's body runs, which already needs it for the links.
    const std::filesystem::path pack = executableDirectory() / "pack";
};

// The first half loads everything and the second half looks it up by name, so the order matters: a
// movie or an effect can be made only from what the manager already holds.
TEST_F(SamplePackTest, EveryFileLoadsEveryMovieShowsSomethingAndEveryEffectEmits)
{
    // A file at a time, a picture with its atlas's description: some folders, which the game takes a file at a time,
    // are more than one load may take, and all of them more than the game ever holds at once.
    const PictureMemory::BudgetForTests wholePack(std::uint64_t(1) << 40);
    auto& assets = LobbyAssets::manager();
    for (const auto& root : {pack / "SD", pack / "common", platform.storage().installDirectory()}) {
        // The key keeps the parent folder, so files of the same name in different folders stay
        // apart, while "ui.png" and "ui.xml" in one folder share a key and load together.
        std::map<std::filesystem::path, std::vector<std::filesystem::path>> byStem;
        for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
            if (file.is_regular_file())
                byStem[file.path().parent_path() / file.path().stem()].push_back(file.path());
        }
        for (const auto& [stem, files] : byStem) {
            for (const auto& file : files)
                assets.enqueueFile(file);
            load(assets);
        }
    }

    for (const auto& name : namesOf(".zip")) {
        for (const auto& symbol : assets.getAnimationLibrary(name)->movieSymbols()) {
            const auto movie = assets.createAnimationMovieInstance(name, symbol);
            // Seeks forward until a frame has bounds. A movie that starts empty passes if a later
            // frame draws something; one that is empty on all its frames runs out of frames and
            // fails below.
            for (int frame = 0; frame < movie->numFrames() && movie->bounds().isEmpty(); ++frame)
                movie->goTo(frame);
            EXPECT_FALSE(movie->bounds().isEmpty()) << name << ": " << symbol;
        }
    }
    for (const auto& name : namesOf(".psim")) {
        const auto effect = assets.createParticleSimInstance(name);
        effect->setRenderTarget(stage);
        effect->setDestination(500, 0);
        // A fighter takes an effect for finished if it is empty at that time.
        while (effect->currentTime() < 0.3)
            effect->advanceTime(1.0 / 60);
        // The steps of a sixtieth of a second take about 18 rounds to reach 0.3 seconds. The
        // effect must still hold particles then, and each of its emitters must have found a
        // texture to draw them with.
        EXPECT_GT(effect->numberOfParticles(), 0U) << name;
        for (const auto& emitter : effect->emittersArr())
            EXPECT_FALSE(emitter->renderer()->textures().empty()) << name << ": " << emitter->name();
    }
}

TEST_F(SamplePackTest, ALoadAtItsBoundLeavesRoomForTheHonestLoadsBesideItAndOnePastItIsRefusedItself)
{
    // Counts the reports of damaged files over the whole test. It must go to 1 with the refused
    // picture and stay there through the loads that follow.
    int damage = 0;
    ExtendedAssetManager::damagedFileFound.add(owner, [&] { ++damage; });
    // An atlas's picture has no mip-maps: so many rows of it take exactly what one load may.
    constexpr int WIDTH = 4096;
    // The division rounds down, so this is the greatest height that fits the bound, and one row
    // more is the least that does not.
    const int rows = int(PictureMemory::mostInOneLoad() / (WIDTH * Bitmap::BYTES_PER_PIXEL));
    // Writes a picture and its atlas description into a folder of its own and returns that folder
    // for queueing. Both calls use the name "tiles", so the lookup must fail after the first load
    // and succeed after the second.
    const auto hostilePack = [&](const std::string& folder, int height) {
        const auto at = platform.storage().storageDirectory() / folder;
        saveAsPng(Bitmap::filled(WIDTH, height, 0xFF00FF), at / "tiles.png");
        replaceFile(at / "tiles.xml", asBytes(sample::atlasXml({"tile"})));
        return at;
    };
    auto& hostile = CTAAssets::manager();

    // One row past its bound, it is refused itself, though the budget has room for it.
    errors.expect("that one load may take");
    hostile.enqueueFile(hostilePack("past", rows + 1));
    load(hostile);
    EXPECT_FALSE(hostile.getTextureAtlas("tiles"));
    EXPECT_EQ(damage, 1);

    hostile.enqueueFile(hostilePack("atItsBound", rows));
    load(hostile);
    // The atlas has to be held from here on, or the loads below would not be competing with it for
    // the budget.
    ASSERT_TRUE(hostile.getTextureAtlas("tiles"));

    // The start's honest loads beside it, side by side as the start makes them: every file of them loads.
    auto& lobby = LobbyAssets::manager();
    lobby.enqueue("heroProfileImages");
    lobby.enqueue("ui");
    lobby.enqueueCommon("sounds");
    auto& map = WorldMapAssets::manager();
    map.enqueue("worldmap");
    std::vector<double> reports;
    // Both queues are started before the loop turns, so they are under way together. Loading one
    // to its end first would not show that they fit side by side.
    lobby.loadQueue(owner, [&](double ratio) { reports.push_back(ratio); });
    map.loadQueue(owner, [&](double ratio) { reports.push_back(ratio); });
    loop().settle();
    // Each queue reports 1.0 once, at its end, which makes two in the shared list.
    EXPECT_EQ(std::ranges::count(reports, 1.0), 2);
    EXPECT_EQ(damage, 1);
    EXPECT_TRUE(lobby.getTextureAtlas("ui-themeAtlas"));
    EXPECT_TRUE(map.getTextureAtlas("tiles-tarrowindMap"));
}

TEST_F(SamplePackTest, TheLoadingScreensMovieIsCentred)
{
    EmbeddedAssets::manager().enqueueEmbedded("persistentEmdedded");
    load(EmbeddedAssets::manager());
    const auto screen = stage.addChild(make<MenuAssetsLoadingScreen>());
    loop().runFor(500);

    // The movie is the first child of the screen's second child. The cast to a reference throws if
    // that child is not a container, so a changed layout fails here and not in the measurement.
    const auto movie = dynamic_cast<Container&>(*screen->getChildAt(1)).getChildAt(0);
    // Measured in the stage's coordinates, so offsets of the containers in between count too. The
    // centre may be off by less than 20.
    EXPECT_LT(distance(movie->boundsIn(&stage).center(), {568, 320}), 20);
}

TEST_F(SamplePackTest, AFightersAssetsGoUnlessAnotherStillNeedsThem)
{
    const auto hero = make<CharacterCard>("rustyRain");
    const auto other = make<CharacterCard>("pikeWarden");
    // The same fighter is passed twice, as two of a kind in one battle would be, and the load must
    // cope with the repeat.
    BattleAssets::enqueueCharacters({hero.get(), hero.get(), other.get()});
    load(BattleAssets::manager());

    const auto names = BattleAssets::getCharacterAssets(*hero);
    // The order is checked as well, because the lines below pick the animations as names[0] and
    // the particles as names[1].
    ASSERT_THAT(names,
                testing::ElementsAre("rustyRainAnimations", "slash_attack_particles", testing::EndsWith("Effect")));
    for (const auto& name : names)
        EXPECT_TRUE(BattleAssets::manager().getObject(name)) << name;

    // The second list holds what is still needed. The animations belong to the first fighter alone
    // and go, while the attack particles are on both lists and stay.
    BattleAssets::removeAssetsIfUnused(names, BattleAssets::getCharacterAssets(*other));
    EXPECT_FALSE(BattleAssets::manager().getObject(names[0]));
    EXPECT_TRUE(BattleAssets::manager().getObject(names[1]));
}

TEST_F(SamplePackTest, ABattlesMusicGoesByItsLocation)
{
    AudioHelper::instance().setMusicOn(true);
    LobbyAssets::manager().enqueueCommon("sounds");
    load(LobbyAssets::manager());

    const std::pair<const char*, const char*> cases[] = {
        {"ghastlands1", "mus_battle_normal"}, {"winterThrone", "mus_boss"}, {"crownArena", "mus_pvp"}};
    for (const auto& [location, music] : cases) {
        make<EnterBattleMusicTask>(location)->execute();
        // Exactly one channel also shows that the music of the case before has ended and does not
        // play on under the new one.
        ASSERT_EQ(platform.sound().channels().size(), 1U) << location;
        EXPECT_EQ(platform.sound().channels()[0]->sound(), LobbyAssets::manager().getSound(music)) << location;

        // Leaving takes time: the task is still unfinished right after it is executed, and
        // finishes while the loop runs for 600 milliseconds.
        const auto exit = make<ExitBattleMusicTask>(location);
        exit->execute();
        EXPECT_FALSE(exit->isComplete());
        loop().runFor(600);
        EXPECT_TRUE(exit->isComplete());
    }
}

} // namespace tarrowind
