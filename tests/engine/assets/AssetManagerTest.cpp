/*
 * Checks that the AssetManager turns a folder of files into textures, atlases, sounds, XML and
 * bytes, and that ImageFile refuses pictures that are broken or too large. Tests of loads write
 * sample files into folder, queue them with startLoad() and let the platform's loop settle, which
 * runs the load to its end. Errors of a load arrive through the loop's uncaughtError, while an
 * ImageFile built directly throws. The memory of atlases is counted for all of them together, so
 * the tests on it also check that the count returns to zero.
 */
#include "../render/RenderFixture.h"
#include "base/Files.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/ImageFile.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/display/Image.h"
#include "engine/render/TexturePage.h"
#include "platform/Loop.h"
#include "platform/Storage.h"
#include "platform/sound/Sound.h"
#include "support/SampleAssets.h"

namespace tarrowind {

using testing::ElementsAre;

class AssetManagerTest : public RenderFixture {
protected:
    void write(const sample::Entries& files)
    {
        for (const auto& [name, content] : files)
            replaceFile(folder / name, asBytes(content));
    }

    void startLoad()
    {
        assets->enqueueFiles(folder);
        assets->loadQueue(*assets, [this](double ratio) { progress.push_back(ratio); });
    }

    // A PNG chunk is the length of its data alone, the type, the data, and a checksum over type
    // and data. Without data, as for IEND, the length is 0 and the checksum covers the type.
    static std::string chunk(const std::string& type, const std::string& data)
    {
        return sample::bigEndian(data.size()) + type + data + sample::bigEndian(sample::crc32(type + data));
    }

    /// The first bytes of a PNG, which say its size.
    static std::string pngHeader(std::size_t width, std::size_t height)
    {
        // The header has 13 bytes of data: four for each side, then 8 bits per channel, colour
        // type 6 for red, green, blue and alpha, and three zeros for compression, filter and
        // interlace. Little endian puts the 08 of 0x0608 first.
        return "\x89PNG\r\n\x1a\n" +
               chunk("IHDR", sample::bigEndian(width) + sample::bigEndian(height) + sample::littleEndian(0x0608, 5));
    }

    std::filesystem::path folder = platform.storage().storageDirectory() / "pack";
    // Made with 2, the manager gives sizes of half the pixels: the logo, 8 pixels wide, becomes a
    // texture 4 wide.
    std::shared_ptr<AssetManager> assets = make<AssetManager>(2);
    std::vector<double> progress;
};

TEST_F(AssetManagerTest, LoadsAFolderByKindAndName)
{
    // The logo lies in a subfolder and has its extension in capitals, and must still be found by
    // its bare name. The notes have no picture of the same name, so they stay plain XML.
    write({{"deep/logo.PNG", sample::png(8, 4)},
           {"map.png", sample::png(20, 20)},
           {"map.xml", sample::atlasXml({"tile10", "tile2", "tile1", "tower"})},
           {"beep.wav", sample::wav(10)},
           {"notes.xml", "<notes/>"},
           {"blob.bin", "123"}});
    startLoad();
    EXPECT_THAT(progress, ElementsAre());
    platform.loop().settle();

    // map.png and map.xml make one atlas together, so the six files count as five steps of 0.2.
    EXPECT_THAT(progress, ElementsAre(0.2, 0.4, 0.6, 0.8, 1));
    EXPECT_EQ(assets->getTexture("logo")->width(), 4);
    EXPECT_EQ(assets->getTexture("tower")->width(), 5);
    // The textures are ordered by the number in their names; by letters alone, tile10 would come
    // before tile2.
    EXPECT_THAT(assets->getTextures("tile"),
                ElementsAre(assets->getTexture("tile1"), assets->getTexture("tile2"), assets->getTexture("tile10")));
    EXPECT_TRUE(assets->getSound("beep"));
    EXPECT_EQ(*assets->getXml("notes"), "<notes/>");
    EXPECT_EQ(*assets->getByteArray("blob"), toBytes("123"));

    const auto tower = assets->getTexture("tower");
    // The test still holds the tower, yet it can no longer be drawn: a purge disposes the textures
    // whoever else keeps a reference to them.
    assets->purge();
    EXPECT_FALSE(tower->isDrawable());
    EXPECT_FALSE(assets->getTexture("logo"));
}

TEST_F(AssetManagerTest, BrokenFilesAreReportedByNameAndTheLoadStillEnds)
{
    std::vector<std::string> errors;
    platform.loop().uncaughtError.add(*assets,
                                      [&](const std::exception_ptr& error) { errors.push_back(errorText(error)); });
    // a.png fails as a picture, while b.png is a sound one that fails over a region of its atlas.
    // c.png shows that the rest of the load goes on.
    write({{"a.png", "no image"},
           {"b.png", sample::png(4, 4)},
           {"b.xml", sample::atlasXml({"large"})},
           {"c.png", sample::png(4, 4)}});
    startLoad();
    platform.loop().settle();

    EXPECT_THAT(errors, testing::UnorderedElementsAre(testing::HasSubstr("a.png"),
                                                      testing::HasSubstr("b.png: The region large")));
    EXPECT_EQ(progress.back(), 1);
    EXPECT_TRUE(assets->getTexture("c"));
}

TEST_F(AssetManagerTest, APurgeEndsALoadSilently)
{
    write({{"a.png", sample::png(4, 4)}});
    startLoad();
    // The purge comes before the loop has run, so the load is dropped without a single ratio, not
    // even the final 1.
    assets->purge();
    platform.loop().settle();
    EXPECT_THAT(progress, ElementsAre());
    EXPECT_FALSE(assets->getTexture("a"));
}

TEST_F(AssetManagerTest, AnAtlasCountsItsRegionsAgainstTheBudgetOfAllAtlasesAsTheyAreRead)
{
    // What a region takes depends on its name, so the budget is summed from the very names that
    // the atlas will get.
    const auto regions = [](std::initializer_list<const char*> names) {
        std::uint64_t bytes = 0;
        for (const char* name : names)
            bytes += AtlasFiles::bytesOfRegion(name);
        return bytes;
    };
    const auto atlasOf = [](const std::vector<std::string>& names) {
        return AtlasFiles(ImageFile(toBytes(sample::png(10, 10)), ImageFile::Decoding::WhenDrawn),
                          sample::atlasXml(names));
    };
    const std::uint64_t three = regions({"one", "two", "three"});
    const AtlasMemory::BudgetForTests budget(three);
    const std::tuple<std::vector<std::string>, bool> cases[] = {
        {{"one", "two", "three"}, true},
        // A name given again is one region.
        {{"one", "two", "three", "two"}, true},
        {{"one", "two", "three", "four"}, false},
    };
    // The budget equals three regions to the byte, so three fill it exactly and a fourth goes past
    // it.
    for (const auto& [names, fits] : cases) {
        SCOPED_TRACE(names.size());
        if (fits) {
            const auto atlas = atlasOf(names);
            EXPECT_EQ(atlas.charge.bytes(), three);
            EXPECT_EQ(AtlasMemory::held(), three);
        } else {
            EXPECT_THAT([&] { atlasOf(names); },
                        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                            "would take what all atlases keep past its budget of " + std::to_string(three))));
        }
        // Nothing is held in either case: a finished atlas gives its share back at the end of its
        // scope, and a refused one keeps nothing of what it had counted so far.
        EXPECT_EQ(AtlasMemory::held(), 0U);
    }

    // The atlas takes the share over, and gives it back when it goes.
    auto atlas = make<TextureAtlas>(atlasOf({"one", "two", "three"}), 1);
    EXPECT_EQ(AtlasMemory::held(), three);
    atlas->dispose();
    EXPECT_EQ(AtlasMemory::held(), 0U);
}

TEST_F(AssetManagerTest, TheAtlasesOfAFolderKeepAtMostTheirBudgetTogether)
{
    std::vector<std::string> errors;
    platform.loop().uncaughtError.add(*assets,
                                      [&](const std::exception_ptr& error) { errors.push_back(errorText(error)); });
    // Of one region each, so that however the workers meet, each atlas fits or not as a whole.
    const std::vector<std::string> names{"a", "b", "c"};
    for (const auto& name : names)
        write({{name + ".png", sample::png(10, 10)}, {name + ".xml", sample::atlasXml({"icon" + name})}});
    // It is not fixed which atlases fit, so their names are equally long and one size can stand
    // for each.
    const std::uint64_t one = AtlasFiles::bytesOfRegion("icona");
    const auto isHeld = [&](const std::string& name) { return assets->getTextureAtlas(name) != nullptr; };
    const auto loaded = [&] { return std::ranges::count_if(names, isHeld); };

    // Room for exactly two loads two and refuses one; a single byte less leaves room for one and
    // refuses two.
    for (const auto& [budget, fitting] : {std::pair{2 * one, 2}, std::pair{2 * one - 1, 1}}) {
        SCOPED_TRACE(budget);
        const AtlasMemory::BudgetForTests budgetForTests(budget);
        errors.clear();
        startLoad();
        platform.loop().settle();
        EXPECT_EQ(progress.back(), 1);
        EXPECT_EQ(loaded(), fitting);
        EXPECT_EQ(AtlasMemory::held(), fitting * one);
        EXPECT_EQ(errors.size(), 3U - fitting);
        for (const auto& error : errors)
            EXPECT_THAT(error, testing::HasSubstr("past its budget of " + std::to_string(budget) + " bytes"));

        // One that goes makes room for one that was refused.
        const auto refused = *std::ranges::find_if_not(names, isHeld);
        assets->removeTextureAtlas(*std::ranges::find_if(names, isHeld));
        EXPECT_EQ(AtlasMemory::held(), (fitting - 1) * one);
        // Both files are queued again, as the picture makes an atlas only together with the XML of
        // its name.
        assets->enqueueFiles(folder / (refused + ".png"));
        assets->enqueueFiles(folder / (refused + ".xml"));
        assets->loadQueue(*assets, [](double /*ratio*/) {});
        platform.loop().settle();
        EXPECT_TRUE(isHeld(refused));
        EXPECT_EQ(loaded(), fitting);

        assets->purge();
        // The count is shared by all atlases, so anything left behind here would take room from
        // the next round.
        freeReleased();
        EXPECT_EQ(AtlasMemory::held(), 0U);
    }
}

TEST_F(AssetManagerTest, AnImageLooksTheSameWheneverItIsDecoded)
{
    for (const auto decoding : {ImageFile::Decoding::Now, ImageFile::Decoding::WhenDrawn}) {
        stage.removeChildren();
        stage.addChild(make<Image>(ImageFile(toBytes(sample::png(20, 10, 0xFF400080)), decoding).toTexture({})));
        // The colour is red FF, green 40 and blue 00 with an alpha of 80, about a half, so over
        // black it shows as 802000. The second point lies below the picture's 10 rows and stays
        // black.
        EXPECT_TRUE(shows({{15, 5, 0x802000}, {5, 15, BLACK}}));
    }
}

TEST_F(AssetManagerTest, APngLooksTheSameWithOrWithoutAWordOnItsColours)
{
    // A chunk on colours sends the file to the general decoder; the plain one is read straight into its bitmap.
    constexpr std::size_t AFTER_HEADER = 33;
    const std::string plain = sample::png(7, 3, 0xFF400080);
    // gAMA stores the gamma times 100000, so this is 0.45455.
    const std::string gamma = "gAMA" + sample::bigEndian(45455);
    std::string described = plain;
    // The 33 bytes before it are the signature of 8 and the header chunk of 25: length 4, type 4,
    // data 13 and checksum 4. The chunk has to stand before the pixels.
    described.insert(AFTER_HEADER, sample::bigEndian(4) + gamma + sample::bigEndian(sample::crc32(gamma)));

    for (const std::string& file : {plain, described}) {
        stage.removeChildren();
        const auto image =
            stage.addChild(make<Image>(ImageFile(toBytes(file), ImageFile::Decoding::Now).toTexture({})));
        image->setScale(4);
        // Scaled by 4, the 7 x 3 pixels cover 28 x 12. The point (26, 10) lies in the last pixel
        // of the last row, and the black ones lie just past the right and the lower edge.
        EXPECT_TRUE(shows({{2, 2, 0x802000}, {26, 10, 0x802000}, {30, 5, BLACK}, {5, 14, BLACK}}));
    }
}

TEST_F(AssetManagerTest, ALoadWhosePicturesPassTheirBoundTogetherIsRefusedWholeBeforeAnythingIsDecoded)
{
    assets = make<AssetManager>(1);
    std::vector<std::string> errors;
    platform.loop().uncaughtError.add(*assets,
                                      [&](const std::exception_ptr& error) { errors.push_back(errorText(error)); });
    // Each far within the bound of one picture, and nothing but its size.
    const std::string large = pngHeader(5000, 5000) + chunk("IEND", "");
    write({{"a.png", large},
           {"b.png", sample::png(4, 4)},
           {"library.zip", sample::zip({{"atlas.png", large}, {"more/atlas2.PNG", large}})},
           {"beep.wav", sample::wav(10)}});
    startLoad();
    platform.loop().settle();

    EXPECT_THAT(errors,
                ElementsAre(testing::HasSubstr(
                    "their pictures have 75000016 pixels together, more than the 25165824 that one load may take")));
    // A refused load still reports its end with 1, but the small picture, the sound and the
    // archive are dropped along with the large ones.
    EXPECT_THAT(progress, ElementsAre(1));
    EXPECT_FALSE(assets->getTexture("b"));
    EXPECT_FALSE(assets->getSound("beep"));
    EXPECT_FALSE(assets->getByteArray("library"));
}

TEST_F(AssetManagerTest, APictureIsWeighedByItsHeaderAndASoundByItsBoundWithoutReadingTheRestOfTheirFiles)
{
    // Files far larger than anything could hold, which cost nothing on the disk: reading one whole would fail.
    constexpr std::uintmax_t HUGE_FILE = std::uintmax_t(1) << 41;
    assets = make<AssetManager>(1);
    std::vector<std::string> errors;
    platform.loop().uncaughtError.add(*assets,
                                      [&](const std::exception_ptr& error) { errors.push_back(errorText(error)); });
    const std::string large = pngHeader(5000, 5000) + chunk("IEND", "");
    write({{"a.png", large}, {"b.png", large}, {"c.png", large}});
    // Growing the file leaves its header in place, and the header is all that the weighing needs,
    // so the sum is 3 x 25000000 as if the file were small.
    std::filesystem::resize_file(folder / "a.png", HUGE_FILE);
    startLoad();
    platform.loop().settle();
    EXPECT_THAT(errors,
                ElementsAre(testing::HasSubstr(
                    "their pictures have 75000000 pixels together, more than the 25165824 that one load may take")));

    struct Case {
        std::uintmax_t fileSize;
        bool isLoaded;
    };
    // The largest size allowed must load, with zeros filling the file behind the sound, and one
    // byte more must not.
    for (const auto& [fileSize, isLoaded] :
         {Case{Sound::MAX_FILE_BYTES, true}, Case{Sound::MAX_FILE_BYTES + 1, false}, Case{HUGE_FILE, false}}) {
        SCOPED_TRACE(fileSize);
        // The large pictures from above have to go, or they would get this load refused as a whole
        // too.
        std::filesystem::remove_all(folder);
        errors.clear();
        write({{"beep.wav", sample::wav(10)}});
        std::filesystem::resize_file(folder / "beep.wav", fileSize);
        startLoad();
        platform.loop().settle();
        EXPECT_EQ(assets->getSound("beep") != nullptr, isLoaded);
        if (isLoaded)
            EXPECT_THAT(errors, ElementsAre());
        else
            EXPECT_THAT(errors, ElementsAre(testing::HasSubstr(
                                    "beep.wav: The sound's file takes more than the 16777216 bytes allowed")));
        // The first case leaves a sound named beep in the manager; without the purge the next ones
        // would find it although their own file was refused.
        assets->purge();
    }
}

TEST_F(AssetManagerTest, ABrokenOrHugePngIsAnErrorWhateverItsChunksSay)
{
    const auto header = pngHeader;
    // chunk() writes lengths and checksums that match, so the first two files fail over their
    // pixels, which do not decompress or are absent, and not over their framing.
    const std::string files[] = {
        header(4, 4) + chunk("IDAT", "not compressed pixels") + chunk("IEND", ""),
        header(4, 4) + chunk("IEND", ""),
        header(20000, 1) + chunk("IDAT", "\x78\1\1\0\0\xff\xff\0\0\0\1") + chunk("IEND", ""),
    };
    for (const std::string& file : files)
        EXPECT_THROW(ImageFile(toBytes(file), ImageFile::Decoding::Now), std::runtime_error);
}

TEST_F(AssetManagerTest, EveryKindOfPictureIsMeasuredByItsHeaderBeforeItIsDecoded)
{
    struct Case {
        const char* what;
        std::string file;
        // Zero marks a file that must be refused; any other value is the width to expect.
        int width = 0;
    };
    const Case cases[] = {
        {"a PNG", sample::png(20, 10), 20},
        {"a JPEG", sample::jpeg(), 8},
        {"a GIF", sample::gif(), 1},
        // A few bytes that would take gigabytes.
        {"a JPEG whose frame claims 20000 x 20000", sample::jpeg(20000, 20000)},
        {"a JPEG within each side but over the pixels", sample::jpeg(8000, 8000)},
        {"a GIF whose frame is larger than its screen", sample::gif(1, 1, 16000, 16000)},
        {"a GIF whose screen is too wide", sample::gif(30000, 1)},
        {"a JPEG with no frame", sample::jpeg().substr(0, 80)},
        {"a bitmap of a kind that the game does not read", "BM" + std::string(60, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto decoding : {ImageFile::Decoding::Now, ImageFile::Decoding::WhenDrawn}) {
            if (c.width == 0) {
                // Nothing is drawn here, so with WhenDrawn too the refusal has to come from the
                // constructor, before any drawing asks for the pixels.
                EXPECT_THROW(ImageFile(toBytes(c.file), decoding), std::runtime_error);
                continue;
            }
            ImageFile image(toBytes(c.file), decoding);
            EXPECT_EQ(image.width(), c.width);
            stage.removeChildren();
            // At four times its size, even the GIF of a single pixel covers the point (1, 1).
            stage.addChild(make<Image>(std::move(image).toTexture({})))->setScale(4);
            // The first bytes tell the samples apart: the GIF is red, the JPEG, which starts with
            // FF, is grey, and the PNG is white.
            EXPECT_TRUE(shows({{1, 1,
                                c.file.starts_with("GIF")    ? RED
                                : c.file.starts_with("\xFF") ? 0x808080
                                                             : WHITE}}));
        }
    }
}

/// A window as large as a picture that is decoded in bands.
class BandedDecodingTest : public RenderFixture {
protected:
    static constexpr int WIDTH = 800;
    static constexpr int HEIGHT = 700;

    // A frame drops what earlier tests left queued.
    BandedDecodingTest() : RenderFixture({WIDTH, HEIGHT}, WIDTH, HEIGHT) { display.screenshot(); }

    /// Every colour and alpha varies from pixel to pixel, so that a band out of place or premultiplied twice shows.
    static std::string picture()
    {
        return sample::paintedPng(WIDTH, HEIGHT, [](int x, int y) {
            return std::uint32_t(x * 7 + y) << 24 | std::uint32_t(y * 5) << 16 | std::uint32_t(x ^ y) << 8 |
                   std::uint32_t(x + y * 3 + 1) % 256;
        });
    }
};

TEST_F(BandedDecodingTest, ALargePictureDecodedInBandsLooksAsDecodedWhole)
{
    std::vector<Bitmap> frames;
    for (const auto decoding : {ImageFile::Decoding::Now, ImageFile::Decoding::InBands}) {
        ImageFile image(toBytes(picture()), decoding);
        // A page fed in bands is queued for the frames as its decoding begins.
        EXPECT_EQ(TexturePage::numWaiting(), decoding == ImageFile::Decoding::InBands ? 1U : 0U);
        stage.removeChildren();
        stage.addChild(make<Image>(std::move(image).toTexture({})));
        // Drawing the frame also uploads what waits in the queue, which is why none is left after
        // the loop.
        frames.push_back(display.screenshot());
    }
    EXPECT_EQ(TexturePage::numWaiting(), 0U);
    EXPECT_TRUE(frames[0].pixels == frames[1].pixels);
    // Two empty frames would be equal as well; two neighbours that differ in the last corner show
    // that the picture was drawn to its end.
    EXPECT_NE(frames[0].pixel(WIDTH - 1, HEIGHT - 1), frames[0].pixel(WIDTH - 2, HEIGHT - 1));
}

TEST_F(BandedDecodingTest, ALargePictureThatBreaksOffIsAnErrorAndLeavesNothingToUpload)
{
    std::string file = picture();
    // The pixels' last stored block claims more than is left of the file: the chunks are sound, the rows are not.
    const std::size_t end = file.rfind("IEND") - 4;
    // find() gives the place of a chunk's type, and the four bytes before it are its length. So
    // end is the start of the last chunk, and the cut at idatStart - 4 drops the old length.
    const std::size_t idatStart = file.find("IDAT");
    std::string idat = file.substr(idatStart, end - idatStart);
    idat.resize(idat.size() / 2);
    // idat holds the type as well as the data, so the new length leaves out four bytes while the
    // checksum covers all of it. Both match the shortened chunk, so only the pixels within can
    // give the file away.
    file = file.substr(0, idatStart - 4) + sample::bigEndian(idat.size() - 4) + idat +
           sample::bigEndian(sample::crc32(idat)) + file.substr(end);

    EXPECT_THROW(ImageFile(toBytes(file), ImageFile::Decoding::InBands), std::runtime_error);
    // Decoding in bands queues the page before all rows are read, so a frame after the failure
    // must find nothing of it left.
    display.screenshot();
    EXPECT_EQ(TexturePage::numWaiting(), 0U);
}

} // namespace tarrowind
