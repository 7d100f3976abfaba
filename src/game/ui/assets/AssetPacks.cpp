/*
 * Keeps the asset managers in one shared map, keyed by pack. The `manager()` functions go through
 * `managerOf()`, which fills a missing entry, and the `purge()` functions through `purgePack()`,
 * which takes the entry out. A purged pack can therefore be used again, with a new and empty
 * manager.
 */
#include "game/ui/assets/AssetPacks.h"

#include "game/core/Debug.h"
#include "game/core/Globals.h"
#include "game/utils/DeviceHelper.h"

#include <map>

namespace tarrowind {
namespace {

enum class Pack { Embedded, Preloader, Lobby, WorldMap, Battle, CallToArms, DailyReward, Arcana };

using HeldPacks = std::map<Pack, std::shared_ptr<ExtendedAssetManager>>;

ExtendedAssetManager& managerOf(Pack pack)
{
    // What comes with the program is drawn for the high resolution on every device.
    constexpr double PACKAGED_SCALE = 2;
    // For a missing pack, `[]` inserts a null pointer; through the reference, the assignment below
    // fills that same entry.
    auto& manager = global<HeldPacks>()[pack];
    if (!manager) {
        const bool isPackaged = pack == Pack::Embedded || pack == Pack::Preloader;
        manager = make<ExtendedAssetManager>(isPackaged ? PACKAGED_SCALE : DeviceHelper::textureScale());
    }
    return *manager;
}

// The name is only for the log; `pack` decides what is purged.
void purgePack(Pack pack, const std::string& name)
{
    // Taking the entry out first means that a `manager()` call during the purge gets a new
    // manager, not the one being emptied. A pack that isn't held is neither made nor logged.
    if (const auto held = global<HeldPacks>().extract(pack)) {
        Debug::log("Purging " + name + " assets");
        held.mapped()->purge();
    }
}

} // namespace

ExtendedAssetManager& EmbeddedAssets::manager()
{
    return managerOf(Pack::Embedded);
}

ExtendedAssetManager& PreloaderAssets::manager()
{
    return managerOf(Pack::Preloader);
}

void PreloaderAssets::purge()
{
    purgePack(Pack::Preloader, "preloader");
}

ExtendedAssetManager& LobbyAssets::manager()
{
    return managerOf(Pack::Lobby);
}

void LobbyAssets::purge()
{
    purgePack(Pack::Lobby, "lobby");
}

ExtendedAssetManager& WorldMapAssets::manager()
{
    return managerOf(Pack::WorldMap);
}

void WorldMapAssets::purge()
{
    purgePack(Pack::WorldMap, "worldmap");
}

ExtendedAssetManager& BattleAssets::manager()
{
    return managerOf(Pack::Battle);
}

void BattleAssets::purge()
{
    purgePack(Pack::Battle, "battle");
}

ExtendedAssetManager& CTAAssets::manager()
{
    return managerOf(Pack::CallToArms);
}

void CTAAssets::purge()
{
    purgePack(Pack::CallToArms, "CTA");
}

ExtendedAssetManager& DailyRewardAssets::manager()
{
    return managerOf(Pack::DailyReward);
}

void DailyRewardAssets::purge()
{
    purgePack(Pack::DailyReward, "ExtendedAssetManager");
}

ExtendedAssetManager& ArcanaAssetManager::manager()
{
    return managerOf(Pack::Arcana);
}

void ArcanaAssetManager::purge()
{
    purgePack(Pack::Arcana, "Arcana");
}

} // namespace tarrowind
