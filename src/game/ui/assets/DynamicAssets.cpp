/*
 * Builds the paths of single files from an id. All but one of the methods wrap the id in a fixed
 * folder, prefix and suffix and go through packPath to pathWithin, which joins the name to the
 * folder and puts a refused name in its place when the join would lead outside. The pack folder is
 * asked for anew at each call, so a path follows the choice between SD and HD art at that moment.
 */
#include "game/ui/assets/DynamicAssets.h"

#include "base/Files.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

namespace tarrowind {
namespace {

std::string pathWithin(const std::filesystem::path& folder, const std::string& fileName)
{
    // No pack has such a file, so the caller takes its ordinary way for a missing one.
    constexpr std::string_view REFUSED = "(name outside the folder)";
    return safeJoin(folder, fileName).value_or(folder / REFUSED).string();
}

// The suffix is appended before the join, so the check covers the whole file name. Folder
// "heroCardImages", prefix "card-", id "knight" and suffix ".png" give
// heroCardImages/card-knight.png under the assets folder.
std::string packPath(std::string_view folder, std::string prefix, std::string_view id, std::string_view suffix)
{
    return pathWithin(ExtendedAssetManager::assetsFolder() / folder, prefix.append(id).append(suffix));
}

} // namespace

// Starts from the install directory and not from the pack, so the path is the same for SD and HD
// art.
std::string DynamicAssets::getPersistentDynamicImagePath(std::string_view name)
{
    return pathWithin(Platform::current().storage().installDirectory() / "persistentDynamic",
                      std::string(name) + ".png");
}

std::string DynamicAssets::getDynamicAssetPath(std::string_view name, std::string_view extension)
{
    return packPath("dynamicallyLoaded", "", name, extension);
}

std::string DynamicAssets::getDynamicImagePath(std::string_view name)
{
    return getDynamicAssetPath(name, ".png");
}

std::string DynamicAssets::getCharacterHeadImagePath(std::string_view graphicId)
{
    return packPath("characterHeadImages", "", graphicId, "Head.png");
}

std::string DynamicAssets::getCharacterAnimationPath(std::string_view libraryName)
{
    return packPath("characters", "", libraryName, ".zip");
}

std::string DynamicAssets::getCardImagePath(std::string_view graphicId)
{
    return packPath("heroCardImages", "card-", graphicId, ".png");
}

std::string DynamicAssets::getDialogCharacterImagePath(std::string_view graphicId)
{
    return packPath("dialogueProfiles", "dialogueimg-", graphicId, ".png");
}

std::string DynamicAssets::getLocationBannerImagePath(std::string_view bannerId)
{
    return packPath("specialLocations", "", bannerId, ".png");
}

std::string DynamicAssets::getSkillImagePath(std::string_view id)
{
    return packPath("skills", "", id, ".png");
}

std::string DynamicAssets::getTarotCardImagePath(std::string_view tarotId)
{
    return packPath("tarotCards", "", tarotId, ".png");
}

std::string DynamicAssets::getTarotSymbolImagePath(std::string_view tarotId)
{
    return packPath("battleTarot", "", tarotId, "TarotSymbol.png");
}

std::string DynamicAssets::getTarotCardThumbnailImagePath(std::string_view tarotId)
{
    return packPath("tarotThumbnails", "", tarotId, "-thumb.png");
}

} // namespace tarrowind
