/*
 * Holds the art version as one shared global value and reads version names out of art URLs.
 */
#include "game/model/ArtModel.h"

#include "game/core/Globals.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

namespace {

struct HeldArt {
    std::string version;
};

} // namespace

std::string& ArtModel::artVersion()
{
    return global<HeldArt>().version;
}

std::string ArtModel::getVersionFromURL(std::string_view location)
{
    if (location.find('/') == std::string_view::npos)
        return "NONE";
    // Without its closing slash, "art/spring/full/" splits into three pieces, the second last
    // being "spring".
    location.remove_suffix(1);
    const auto pieces = StringUtils::split(location, "/");
    return pieces.size() < 2 ? "" : pieces[pieces.size() - 2];
}

} // namespace tarrowind
