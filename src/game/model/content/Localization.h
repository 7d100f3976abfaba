#pragma once

#include <string>
#include <string_view>

namespace tarrowind {

/// Looks text ids up in the current language. A missing text is reported and shows as its id.
struct Localization {
    static constexpr char NONE[] = "none";
    static constexpr char OK[] = "ok";
    static constexpr char CONFIRM[] = "confirm";
    static constexpr char YES[] = "yes";
    static constexpr char NO[] = "no";

    /// The player's language; before there is a player, the device's if the game speaks it, or else "en".
    static std::string language();
    /// In `language()`.
    static std::string getText(std::string_view id);
    static std::string getDialogueText(std::string_view id);
    static bool hasLocalization(std::string_view id);
};

} // namespace tarrowind
