#pragma once

#include "base/Callback.h"
#include "engine/display/Mask.h"

#include <string>

namespace tarrowind {

class Container;
class DisplayObject;

/// Small things that many views do with display objects.
struct DisplayUtil {
    /// Empty for 0. A number outside 0 to 3999 stays in digits.
    static std::string arabicToRoman(int number);

    /// Where the object's own origin is on the stage.
    static Point getGlobalPosition(const DisplayObject& object);
    /// That position, with the size that the object has in its parent.
    static Rect getGlobalBounds(const DisplayObject& object);

    static void setScale(DisplayObject& object, double scale, bool fromCenter = false);

    static Mask createRoundedRect(double width, double height, double radius)
    {
        return {{0, 0, width, height}, radius};
    }

    /// Fades the container to white and back.
    static void screenFlash(Container& container, double inSeconds, double outSeconds, Callback<> onDone = {});
};

} // namespace tarrowind
