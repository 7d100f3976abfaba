#include "../render/RenderFixture.h"
#include "base/Files.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/display/Image.h"
#include "platform/Loop.h"
#include "platform/Storage.h"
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

    std::filesystem::path folder = platform.storage().storageDirectory() / "pack";
    std::shared_ptr<AssetManager> assets = make<AssetManager>(2);
    std::vector<double> progress;
};

TEST_F(AssetManagerTest, LoadsAFolderByKindAndName)
{
    write({{"deep/logo.PNG", sample::png(8, 4)},
           {"map.png", sample::png(20, 20)},
           {"map.xml", sample::atlasXml({"tile10", "tile2", "tile1", "tower"})},
           {"beep.wav", sample::wav(10)},
           {"notes.xml", "<notes/>"},
           {"blob.bin", "123"}});
    startLoad();
    EXPECT_THAT(progress, ElementsAre());
    platform.loop().settle();

    EXPECT_THAT(progress, ElementsAre(0.2, 0.4, 0.6, 0.8, 1));
    EXPECT_EQ(assets->getTexture("logo")->width(), 4);
    EXPECT_EQ(assets->getTexture("tower")->width(), 5);
    EXPECT_THAT(assets->getTextures("tile"),
                ElementsAre(assets->getTexture("tile1"), assets->getTexture("tile2"), assets->getTexture("tile10")));
    EXPECT_TRUE(assets->getSound("beep"));
    EXPECT_EQ(*assets->getXml("notes"), "<notes/>");
    EXPECT_EQ(*assets->getByteArray("blob"), toBytes("123"));

    const auto tower = assets->getTexture("tower");
    assets->purge();
    EXPECT_FALSE(tower->isDrawable());
    EXPECT_FALSE(assets->getTexture("logo"));
}

TEST_F(AssetManagerTest, BrokenFilesAreReportedByNameAndTheLoadStillEnds)
{
    std::vector<std::string> errors;
    platform.loop().uncaughtError.add(*assets,
                                      [&](const std::exception_ptr& error) { errors.push_back(errorText(error)); });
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
    assets->purge();
    platform.loop().settle();
    EXPECT_THAT(progress, ElementsAre());
    EXPECT_FALSE(assets->getTexture("a"));
}

TEST_F(AssetManagerTest, AnImageLooksTheSameWheneverItIsDecoded)
{
    for (const auto decoding : {ImageFile::Decoding::Now, ImageFile::Decoding::WhenDrawn}) {
        stage.removeChildren();
        stage.addChild(make<Image>(ImageFile(toBytes(sample::png(20, 10, 0xFF400080)), decoding).toTexture({})));
        EXPECT_TRUE(shows({{15, 5, 0x802000}, {5, 15, BLACK}}));
    }
}

} // namespace tarrowind
