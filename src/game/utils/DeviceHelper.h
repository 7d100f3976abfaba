#pragma once

#include <string>

namespace tarrowind {

/// The facts about the device by which the game sizes and chooses things. They never change after `init`.
struct DeviceHelper {
    static constexpr char IOS[] = "iOS";
    static constexpr char ANDROID[] = "Android";

    /// Takes the full-screen size in pixels.
    static void init(double nativeWidth, double nativeHeight);

    /// The logical stage: always 640 high, and as wide as the screen's shape makes it.
    static double gameWidth();
    static double gameHeight();
    static double nativeWidth();
    static double nativeHeight();
    /// Scales the fighters and their distances to the stage's width.
    static double characterSizeAdjustRate();

    static bool isTablet();
    static bool isIOS();
    static bool isAndroid();

    static bool usesHD();
    static double textureScale();
    static std::string assetZipFileName();
};

} // namespace tarrowind
