/*
 * Judges the installed art by two cheap signs: the number of entries in the assets folder, and the
 * total size of both art folders against a size kept in local storage. That size is recorded once
 * and holds until it is forgotten, which has to happen when new art is unpacked. Reporting damage
 * clears the stored art version as well as showing the popup.
 */
#include "game/features/startup/art/InstalledArt.h"

#include "base/Numbers.h"
#include "engine/ui/PopUpManager.h"
#include "game/transfer/LocalStorage.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/popups/ErrorPopup.h"

namespace tarrowind {

namespace {

constexpr char PREF_ART_SIZE[] = "art_size";
constexpr int FEWEST_ART_ENTRIES = 5;

double sizeOfFolder(const std::filesystem::path& folder)
{
    double total = 0;
    std::error_code error;
    std::filesystem::recursive_directory_iterator entry(folder, error);
    // A folder that cannot be opened gives 0, and an error on the way ends the walk with the total
    // so far.
    for (; !error && entry != end(entry); entry.increment(error)) {
        std::error_code notAFile;
        // An entry whose size cannot be read adds nothing, and the walk goes on.
        if (const auto size = entry->file_size(notAFile); !notAFile)
            total += static_cast<double>(size);
    }
    return total;
}

double sizeOfArt()
{
    return sizeOfFolder(ExtendedAssetManager::assetsFolder()) + sizeOfFolder(ExtendedAssetManager::commonFolder());
}

} // namespace

bool InstalledArt::isComplete()
{
    std::error_code missing;
    const std::filesystem::directory_iterator entries(ExtendedAssetManager::assetsFolder(), missing);
    // A missing folder gives an iterator already at its end, so it counts 0 entries and fails
    // here. Entries of the top level alone are counted.
    if (std::ranges::distance(entries) < FEWEST_ART_ENTRIES)
        return false;
    const auto rememberedSize = LocalStorage::retrieveMessage(PREF_ART_SIZE);
    // Without a remembered size nothing can have shrunk. Growth passes too: with 100 remembered,
    // 100 or 120 is complete and 99 is not.
    const bool hasShrunk = rememberedSize && sizeOfArt() < parseNumber(*rememberedSize);
    return !hasShrunk;
}

void InstalledArt::rememberSize()
{
    if (!LocalStorage::retrieveMessage(PREF_ART_SIZE))
        LocalStorage::storeMessage(PREF_ART_SIZE, numberText(sizeOfArt()));
}

void InstalledArt::forgetSize()
{
    LocalStorage::storeMessage(PREF_ART_SIZE, std::nullopt);
}

void InstalledArt::reportDamage(Popup popup)
{
    LocalStorage::storeMessage(LocalStorage::PREF_ART_VERSION, "");
    PopUpManager::instance().addPopUp(make<ErrorPopup>("Failed to initialize game art",
                                                       "Sorry for the trouble :( Please restart the application",
                                                       popup == Popup::Closable));
}

} // namespace tarrowind
