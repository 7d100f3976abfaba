/*
 * Turns a skill's localized text into its final form in two passes: the turn counts go in first,
 * then each attribute placeholder gives way to a percentage read from the skill's formula.
 */
#include "game/features/team/info/SkillDescription.h"

#include "base/Numbers.h"
#include "game/model/cards/Skill.h"
#include "game/model/content/Localization.h"
#include "game/utils/StringUtils.h"

#include <regex>

namespace tarrowind {

std::string SkillDescription::of(const Skill& skill)
{
    const auto text =
        StringUtils::format(Localization::getText(skill.description()), skill.coolDownTurns(), skill.effectTurns());
    return fillPercentages(text, skill.rawFormula());
}

std::string SkillDescription::fillPercentages(const std::string& text, const std::string& formula)
{
    // The leading percent sign is optional and both signs are consumed. With "1.5 * attack",
    // "%attack%" becomes "150" and "%attack%%" becomes "150%".
    static const std::regex PLACEHOLDER("%?([A-Za-z]+)%");

    std::string filled;
    auto rest = text.begin();
    for (std::sregex_iterator match(text.begin(), text.end(), PLACEHOLDER), end; match != end; ++match) {
        filled.append(rest, (*match)[0].first);
        filled += std::to_string(getSkillValue(formula, match->str(1)));
        rest = (*match)[0].second;
    }
    return filled.append(rest, text.end());
}

int SkillDescription::getSkillValue(const std::string& formula, std::string_view attribute)
{
    // Group 1 is the factor and group 2 the attribute; the " * " between them may be missing.
    static const std::regex TERM(
        R"((\d+(?:\.\d+)?)(?:\s\*\s)?((?:(?:target|own)+(?:max|current))?(?:health|attack|speed|defence)))",
        std::regex::icase);

    for (std::sregex_iterator term(formula.begin(), formula.end(), TERM), end; term != end; ++term) {
        // The pattern ignores case but this comparison doesn't, so a placeholder must be spelled
        // as in the formula. A factor of 0.125 gives 12.5, rounded up to 13.
        if (term->str(2) == attribute)
            return toInt(roundHalfUp(parseNumber(term->str(1)) * 100));
    }
    return 0;
}

} // namespace tarrowind
