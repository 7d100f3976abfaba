#pragma once

#include "base/Amf3.h"
#include "base/Files.h"
#include "engine/display/DisplayEngine.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/particles/emitter/Particle2DSnapshot.h"
#include "platform/Storage.h"
#include "support/GameFixture.h"
#include "support/SampleAssets.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

namespace tarrowind {

/// The game with a bare stage and empty asset folders.
class AssetsFixture : public testing::Test, protected GameFixture {
protected:
    static void write(const sample::Entries& files)
    {
        for (const auto& [name, content] : files)
            replaceFile(ExtendedAssetManager::assetsFolder() / name, asBytes(content));
    }

    /// A particle project's snapshot of `count` particles at (40.5, 1), the first of them carrying `padding`
    /// bytes in a member that the game does not read.
    static std::string particleSnapshot(std::size_t count, std::size_t padding = 0)
    {
        amf3::Record record{std::string(Particle2DSnapshot::CLASS_ALIAS),
                            {{"isDead", {false}}, {"currentAnimationFrame", {0}}, {"x", {40.5}}}};
        for (const char* name : {"y", "vx", "vy", "rotation", "omega", "initLife", "initScale", "initAlpha", "life",
                                 "scale", "alpha", "mass", "colorR", "colorG", "colorB"})
            record.members.push_back({name, {1}});
        amf3::Array records(count, {record});
        if (padding > 0)
            std::get<amf3::Record>(records.at(0).data).members.push_back({"padding", {std::string(padding, 'p')}});
        return std::string(asText(amf3::encode({records})));
    }

    /// A snapshot of one particle that takes exactly `size` bytes.
    static std::string particleSnapshotOfSize(std::size_t size)
    {
        const std::size_t bare = particleSnapshot(1, 1).size();
        // The padding's length takes a few bytes of its own, more as it grows.
        for (std::size_t padding = size - bare - 3; padding <= size - bare + 1; ++padding) {
            if (std::string snapshot = particleSnapshot(1, padding); snapshot.size() == size)
                return snapshot;
        }
        throw std::logic_error("No snapshot takes " + std::to_string(size) + " bytes");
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
