#pragma once

#include <string>
#include <string_view>

namespace tarrowind {

class Skill;

/// Fills a skill's numbers into its description.
struct SkillDescription {
    /// In the player's language, with its turns and percentages.
    static std::string of(const Skill& skill);

    /// Replaces each "%attribute%" by `getSkillValue()`.
    static std::string fillPercentages(const std::string& text, const std::string& formula);
    /// The percentage by which the formula first multiplies the attribute: 25 for "0.25 * targetMaxHealth". Else 0.
    static int getSkillValue(const std::string& formula, std::string_view attribute);
};

} // namespace tarrowind
