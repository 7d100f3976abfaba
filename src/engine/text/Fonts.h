#pragma once

#include "engine/text/TextFormat.h"

#include <string>

namespace tarrowind {

/// An installed typeface.
struct FontFace {
    /// A family, or several separated by commas. Characters that they lack come from the system's other fonts.
    std::string family;
    bool bold = false;
    bool italic = false;
};

/// Which installed typeface each font name stands for. "_sans" and "_serif" are known from the start.
class Fonts {
public:
    static void registerFont(const std::string& fontName, FontFace face);

    /// Bold or italic when the face or the description is. An unknown name is taken as a family.
    static FontFace resolve(const FontDescription& description);

    /// A tag such as "ja" or "zh-TW": Chinese, Japanese and Korean draw their shared characters differently.
    static void setLanguage(std::string tag);
    static const std::string& language();
};

} // namespace tarrowind
