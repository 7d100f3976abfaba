/*
 * Works out from the screen's size, its density and the platform how wide the game is and which
 * assets it uses. `init` stores these facts in a global and the getters read them back, so it has
 * to run before them. The game's height is fixed at 640 units, and only the width follows the
 * shape of the screen.
 */
#include "game/utils/DeviceHelper.h"

#include "base/Numbers.h"
#include "game/core/Debug.h"
#include "game/core/Globals.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Storage.h"

#include <fmt/format.h>

#include <cmath>

namespace tarrowind {

namespace {

constexpr double GAME_HEIGHT = 640;
constexpr double REFERENCE_GAME_WIDTH = 1136;
constexpr double LARGEST_PHONE_DIAGONAL = 5.5;
constexpr double HIGHEST_SD_DENSITY = 240;

struct ScreenFacts {
    // Until `init` has run, sizes are NaN, and so is each width or rate derived from them.
    double nativeWidth = NaN;
    double nativeHeight = NaN;
    bool isTablet = false;
    bool usesHD = false;
};

bool mentions(const std::string& text, const char* word)
{
    return text.find(word) != std::string::npos;
}

const char* assetPlatformName()
{
    if (!DeviceHelper::isIOS())
        return DeviceHelper::isAndroid() ? DeviceHelper::ANDROID : "PC";
    // These models are given the "PC" assets although they run iOS.
    for (const char* oldModel : {"iPhone3,1", "iPhone3,2", "iPhone3,3"}) {
        if (mentions(Platform::current().device().operatingSystem, oldModel))
            return "PC";
    }
    return DeviceHelper::IOS;
}

} // namespace

void DeviceHelper::init(double nativeWidth, double nativeHeight)
{
    const double dpi = Platform::current().device().dpi;
    // Pixels divided by dpi are inches. A screen of 2048 by 1536 at 264 dpi measures about 9.7
    // inches, well over the phone limit.
    const double diagonal = std::sqrt(std::pow(nativeWidth / dpi, 2) + std::pow(nativeHeight / dpi, 2));
    const bool tablet = diagonal > LARGEST_PHONE_DIAGONAL;
    // HD takes all three: iOS, a tablet and more than 240 dpi. The same 9.7 inches at 132 dpi stay
    // SD, as does an Android tablet of any density.
    global<ScreenFacts>() = {nativeWidth, nativeHeight, tablet, dpi > HIGHEST_SD_DENSITY && tablet && isIOS()};

    // Must follow the assignment above, since `gameWidth` reads the stored facts.
    Debug::log(fmt::format("game width = {}, game height = {}, screen size = {}", numberText(gameWidth()),
                           numberText(gameHeight()), numberText(diagonal)));
    Debug::log(fmt::format("Uses HD = {}, dpi = {}", usesHD(), numberText(dpi)));
    Debug::log("Assets folder = " +
               (Platform::current().storage().storageDirectory() / (usesHD() ? "HD/" : "SD/")).string());
}

double DeviceHelper::gameWidth()
{
    // A native 2048 by 1536 gives 640 * 2048 / 1536, about 853 units.
    return GAME_HEIGHT * nativeWidth() / nativeHeight();
}

double DeviceHelper::gameHeight()
{
    return GAME_HEIGHT;
}

double DeviceHelper::nativeWidth()
{
    return global<ScreenFacts>().nativeWidth;
}

double DeviceHelper::nativeHeight()
{
    return global<ScreenFacts>().nativeHeight;
}

double DeviceHelper::characterSizeAdjustRate()
{
    // Is 1 on a screen shaped like 1136 by 640 and less on a squarer one.
    return gameWidth() / REFERENCE_GAME_WIDTH;
}

bool DeviceHelper::isTablet()
{
    return global<ScreenFacts>().isTablet;
}

bool DeviceHelper::isIOS()
{
    return mentions(Platform::current().device().manufacturer, IOS);
}

bool DeviceHelper::isAndroid()
{
    return mentions(Platform::current().device().manufacturer, ANDROID);
}

bool DeviceHelper::usesHD()
{
    return global<ScreenFacts>().usesHD;
}

double DeviceHelper::textureScale()
{
    return usesHD() ? 2 : 1;
}

std::string DeviceHelper::assetZipFileName()
{
    // Gives "PC_SD.zip" on a device that is neither iOS nor Android, as HD needs iOS.
    return fmt::format("{}_{}.zip", assetPlatformName(), usesHD() ? "HD" : "SD");
}

} // namespace tarrowind
