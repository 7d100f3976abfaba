#pragma once

#include "base/Files.h"
#include "engine/display/DisplayEngine.h"
#include "game/ui/assets/AssetPacks.h"
#include "platform/Storage.h"
#include "support/GameFixture.h"
#include "support/SampleAssets.h"

#include <gmock/gmock.h>

namespace tarrowind {

/// The game with a bare stage and empty asset folders.
class AssetsFixture : public testing::Test, protected GameFixture {
protected:
    static void write(const sample::Entries& files)
    {
        for (const auto& [name, content] : files)
            replaceFile(ExtendedAssetManager::assetsFolder() / name, asBytes(content));
    }

    /// Loads the manager's queue, and gives the progress that it reported.
    std::vector<double> load(ExtendedAssetManager& manager)
    {
        std::vector<double> progress;
        Scope listener;
        manager.loadQueue(listener, [&](double ratio) { progress.push_back(ratio); });
        EXPECT_THAT(progress, testing::IsEmpty());
        loop().settle();
        return progress;
    }

    DisplayEngine display{platform, {1136, 640}};
    Stage& stage = display.stage();
    Scope owner;
};

} // namespace tarrowind
