#pragma once

#include <string_view>
#include <vector>

namespace tarrowind {

class Character;

/// Reports the frame labels that a fighter's behaviours would wait for in vain. It mends nothing.
class ArtValidator {
public:
    static void checkCharacterLabels(const Character& fighter);
    /// Whether the graphic can play all that the present card does. Reports nothing.
    static bool hasNeededLabels(const Character& fighter);

private:
    using Labels = std::vector<std::string_view>;

    static std::vector<Labels> neededClips(const Character& fighter);
    static void checkIfLabelsInOrder(const Character& fighter, const Labels& labels);
    static void checkIfLabelsExist(const Character& fighter, const Labels& labels);
};

} // namespace tarrowind
