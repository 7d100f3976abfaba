// An art pack, taken as the game takes it: the transfer service unpacks it into the storage folder, and the asset
// manager loads what was unpacked. Whatever the archive holds is refused or loaded within the pack's bounds, and
// never crashes, hangs or takes more memory or disk than they allow.

#include "base/Files.h"
#include "fuzz/Fuzz.h"
#include "game/transfer/BTProtocol.h"
#include "game/transfer/DefaultImplementation.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

#include <filesystem>

namespace tarrowind {

namespace {

std::uintmax_t bytesBelow(const std::filesystem::path& folder)
{
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            total += entry.file_size();
    }
    return total;
}

/// Whether the service unpacked the archive, once it has said so.
bool unpack(Platform& platform, const std::filesystem::path& archive, const std::filesystem::path& destination)
{
    const auto service = make<DefaultImplementation>();
    Owner owner;
    std::optional<bool> unpacked;
    service->status.add(owner, [&](const std::string& level, const std::string&) {
        if (level == BTInternalMessages::UNZIP_COMPLETE)
            unpacked = true;
        else if (level == BTInternalMessages::UNZIP_ERROR)
            unpacked = false;
    });
    service->call(BTNativeMethods::unZipTask, {archive.string(), destination.string()});
    require(platform.loop().runUntil([&] { return unpacked.has_value(); }), "an unpacking ends");
    service->dispose();
    return *unpacked;
}

} // namespace

void fuzz(std::string_view input)
{
    static Platform platform;
    const auto archive = platform.storage().dataDirectory() / "pack.zip";
    const auto destination = platform.storage().storageDirectory();
    std::filesystem::remove_all(destination);
    std::filesystem::create_directories(destination);
    replaceFile(archive, asBytes(input));

    const bool unpacked = unpack(platform, archive, destination);
    std::filesystem::remove(archive);
    if (!unpacked)
        return;
    require(bytesBelow(destination) <= DefaultImplementation::MAX_INFLATION * std::max<std::size_t>(input.size(), 1),
            "a pack unpacks to no more than its bound");

    // Each resolution's art is loaded as the game loads it, with what serves both.
    for (const auto* folder : {"SD", "HD"}) {
        const auto assets = make<ExtendedAssetManager>(folder == std::string_view("SD") ? 1 : 2);
        for (const auto* part : {folder, "common"}) {
            if (std::filesystem::is_directory(destination / part))
                assets->enqueueFile(destination / part);
        }
        bool loaded = false;
        assets->loadQueue(*assets, [&](double ratio) { loaded = ratio == 1; });
        require(platform.loop().runUntil([&] { return loaded; }), "a load ends");
        assets->dispose();
    }
}

} // namespace tarrowind
