#pragma once

#include "game/ui/assets/ExtendedAssetManager.h"

/// The holders of the asset packs. `manager()` makes an empty manager on first use; `purge()` frees all that it
/// holds and drops it, so don't keep the reference.
namespace tarrowind {

class CharacterCard;

/// What the first screens and the error dialogs need. It comes with the program and is never purged.
struct EmbeddedAssets {
    static ExtendedAssetManager& manager();
};

/// The preloader scene's art, which comes with the program.
struct PreloaderAssets {
    static ExtendedAssetManager& manager();
    static void purge();
};

/// What every menu screen uses, and all sounds.
struct LobbyAssets {
    static ExtendedAssetManager& manager();
    static void purge();
};

/// The world map, which makes way for each battle.
struct WorldMapAssets {
    static ExtendedAssetManager& manager();
    static void purge();
};

/// One battle's background, controls, fighters and effects.
struct BattleAssets {
    static ExtendedAssetManager& manager();
    static void purge();

    /// Queues the animations and effects of the fighters with these cards.
    static void enqueueCharacters(const std::vector<const CharacterCard*>& cards);
    /// The same files, for `loadWhenFree()`.
    static std::vector<std::string> characterFiles(const std::vector<const CharacterCard*>& cards);
    /// The names of a fighter's assets, but for its skill's lasting mark, which stays until the purge.
    static std::vector<std::string> getCharacterAssets(const CharacterCard& card);
    static void removeAssetsIfUnused(const std::vector<std::string>& names,
                                     const std::vector<std::string>& stillNeeded);
};

/// The call-to-arms screen.
struct CTAAssets {
    static ExtendedAssetManager& manager();
    static void purge();
};

/// The daily-reward calendar.
struct DailyRewardAssets {
    static ExtendedAssetManager& manager();
    static void purge();
};

/// The collection book.
struct ArcanaAssetManager {
    static ExtendedAssetManager& manager();
    static void purge();
};

} // namespace tarrowind
