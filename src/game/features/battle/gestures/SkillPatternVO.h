#pragma once

#include <string>
#include <string_view>

namespace tarrowind {

struct UnistrokeTemplate;

/// The six gestures. An id also names the pattern's art; the figures are in rules/GesturePatterns.h.
struct SkillPatternVO {
    static constexpr char CIRCLE[] = "sCircle";
    static constexpr char L[] = "sL";
    static constexpr char SQUARE[] = "sSquare";
    static constexpr char TRIANGLE[] = "sTriangle";
    static constexpr char W[] = "sW";
    static constexpr char Wave[] = "sWave";

    /// Null, with a warning, for an unknown id.
    static const UnistrokeTemplate* getGestureData(std::string_view id);
    static std::string getRandomSkillPatternId();
};

} // namespace tarrowind
