#pragma once

#include <string_view>

namespace tarrowind {

/// The six classes. A class stays a plain string, which is also the text id of its name.
struct JobEnum {
    static constexpr char KNIGHT[] = "knight";
    static constexpr char BERSERKER[] = "berserker";
    static constexpr char ROGUE[] = "rogue";
    static constexpr char RANGER[] = "ranger";
    static constexpr char MAGICIAN[] = "magician";
    static constexpr char ALCHEMIST[] = "alchemist";

    static constexpr bool isRanged(std::string_view job)
    {
        return job == RANGER || job == MAGICIAN || job == ALCHEMIST;
    }
};

} // namespace tarrowind
