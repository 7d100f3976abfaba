/*
 * Checks that decoded pictures are shared among their holders and counted against a memory budget,
 * both for loaders on the stage and for asset managers. Each test writes small PNG files, starts
 * loads and settles the loop before it looks at the results, as the loads finish there. The decode
 * count and the held bytes outlive a test, so they are compared with values taken when the fixture
 * is made. To bring the held bytes back down, a test lets go of its pictures and settles the loop
 * again.
 */
#include "../render/RenderFixture.h"
#include "base/Files.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/PictureCache.h"
#include "engine/render/Png.h"
#include "engine/ui/controls/ImageLoader.h"
#include "platform/Loop.h"
#include "platform/Storage.h"

namespace tarrowind {

using testing::ElementsAre;
using testing::HasSubstr;

class PictureBudgetTest : public RenderFixture {
protected:
    std::filesystem::path write(const std::string& name, int side)
    {
        const auto file = folder / name;
        saveAsPng(Bitmap::filled(side, side, GREEN), file);
        return file;
    }

    // The error listener goes on before load(), so a refusal lands in errors. The stage and the
    // caller each hold the loader, and both must let go before its picture can.
    std::shared_ptr<ImageLoader> show(const std::filesystem::path& file)
    {
        auto loader = display.stage().addChild(make<ImageLoader>());
        loader->error.add(owner, [this](const std::string& reason) { errors.push_back(reason); });
        loader->setSource(file.string());
        loader->load();
        return loader;
    }

    std::vector<double> load(AssetManager& assets, const std::filesystem::path& from)
    {
        std::vector<double> progress;
        assets.enqueueFiles(from);
        assets.loadQueue(owner, [&](double ratio) { progress.push_back(ratio); });
        platform.loop().settle();
        return progress;
    }

    static std::uint64_t bytesOf(int side, bool mipMaps = false)
    {
        return PictureMemory::bytesOf(std::uint64_t(side) * std::uint64_t(side), mipMaps);
    }

    std::filesystem::path folder = platform.storage().storageDirectory() / "pictures";
    Scope owner;
    std::vector<std::string> errors;
    std::size_t decodedBefore = PictureCache::numDecoded();
    std::uint64_t heldBefore = PictureMemory::held();
};

TEST_F(PictureBudgetTest, LoadersOfOneFileShareOneDecodedCopyWhichGoesWithTheLastOfThem)
{
    const auto file = write("head.png", 64);
    // The first two ask before anything is decoded, the third once the picture is there, so both a
    // load under way and a finished one are shared.
    auto first = show(file);
    auto second = show(file);
    platform.loop().settle();
    auto third = show(file);
    platform.loop().settle();

    EXPECT_EQ(PictureCache::numDecoded() - decodedBefore, 1U);
    EXPECT_EQ(PictureMemory::held() - heldBefore, bytesOf(64));
    for (const auto& loader : {first, second, third})
        ASSERT_TRUE(loader->isLoaded() && loader->texture()->isDrawable());
    EXPECT_NE(first->texture(), second->texture());

    // Each holder's texture is its own: disposing it takes its parts with it, and nothing of the others'.
    const auto part = Texture::fromTexture(*first->texture(), {0, 0, 8, 8});
    first->texture()->dispose();
    EXPECT_FALSE(part->isDrawable());
    EXPECT_TRUE(second->texture()->isDrawable());
    EXPECT_EQ(PictureMemory::held() - heldBefore, bytesOf(64));

    // Pointers to the three variables, so that reset() empties them and not copies of them, which
    // would leave the loaders held.
    for (auto* loader : {&first, &second, &third}) {
        (*loader)->removeFromParent();
        loader->reset();
    }
    platform.loop().settle();
    EXPECT_EQ(PictureMemory::held(), heldBefore);
    EXPECT_EQ(PictureCache::numHeld(), 0U);
}

TEST_F(PictureBudgetTest, APictureThatWouldPassTheBudgetIsRefusedBeforeItIsDecodedAndLoadsOnceThereIsRoom)
{
    // Room for one picture of 100 by 100 beyond what was held before: a.png fills it exactly, so
    // b.png, of the same size, cannot fit beside it.
    const PictureMemory::BudgetForTests budget(heldBefore + bytesOf(100));
    auto fitting = show(write("a.png", 100));
    platform.loop().settle();
    const auto refused = show(write("b.png", 100));
    platform.loop().settle();

    EXPECT_TRUE(fitting->isLoaded());
    EXPECT_FALSE(refused->isLoaded());
    ASSERT_THAT(errors, ElementsAre(HasSubstr("past its budget")));
    EXPECT_EQ(PictureCache::numDecoded() - decodedBefore, 1U);
    EXPECT_EQ(PictureMemory::held() - heldBefore, bytesOf(100));

    fitting->removeFromParent();
    fitting.reset();
    platform.loop().settle();
    refused->setSource(std::string());
    refused->setSource((folder / "b.png").string());
    refused->load();
    platform.loop().settle();
    EXPECT_TRUE(refused->isLoaded());
}

TEST_F(PictureBudgetTest, ManagersShareTheirPicturesAndALoadThatWouldPassTheBudgetIsRefusedWhole)
{
    write("pack/a.png", 32);
    write("pack/b.png", 32);
    const auto first = make<AssetManager>(1);
    load(*first, folder / "pack");
    const auto second = make<AssetManager>(1);
    load(*second, folder / "pack");
    EXPECT_EQ(PictureCache::numDecoded() - decodedBefore, 2U);
    first->purge();
    EXPECT_TRUE(second->getTexture("a")->isDrawable());
    second->purge();
    platform.loop().settle();
    // The rounds below set their budgets from heldBefore, so anything still held here would spoil
    // the exact fit.
    ASSERT_EQ(PictureMemory::held(), heldBefore);

    // Both of a load's pictures with their mip-maps fit exactly; a byte less, and neither is decoded.
    std::vector<std::string> reports;
    platform.loop().uncaughtError.add(owner, [&](const auto& error) { reports.push_back(errorText(error)); });
    for (const std::uint64_t room : {2 * bytesOf(32, true), 2 * bytesOf(32, true) - 1}) {
        const PictureMemory::BudgetForTests budget(heldBefore + room);
        const auto assets = make<AssetManager>(1);
        const auto decoded = PictureCache::numDecoded();
        // Progress reaches 1 in the refused round too, so it tells that a load has ended and not
        // that it succeeded.
        EXPECT_THAT(load(*assets, folder / "pack"), testing::Contains(1));
        EXPECT_EQ(assets->getTexture("a") != nullptr, room == 2 * bytesOf(32, true));
        EXPECT_EQ(PictureCache::numDecoded() - decoded, assets->getTexture("a") ? 2U : 0U);
        assets->purge();
        platform.loop().settle();
    }
    // One report for two rounds: the exact fit raises none, and the refused load raises one for
    // its two pictures together.
    EXPECT_THAT(reports, ElementsAre(HasSubstr("budget")));
}

} // namespace tarrowind
