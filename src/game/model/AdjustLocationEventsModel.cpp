/*
 * Looks up a location's token in a table fixed at compile time, by a linear scan that copies the
 * match into the result.
 */
#include "game/model/AdjustLocationEventsModel.h"

namespace tarrowind {

std::optional<std::string> AdjustLocationEventsModel::getToken(std::string_view locationId) const
{
    constexpr std::pair<std::string_view, const char*> TOKENS[] = {
        {"apestalia", "qw7rt2"},        {"aralu", "h3nvk8"},      {"atsinaForest4", "pz5ua1"},
        {"crimsonGatePass4", "yb4ecm"}, {"entrails5", "t9wqrk"},  {"foetiaSwamps5", "vn2hod"},
        {"ghastlands4", "kx8fzu"},      {"impaShilup", "rm3tye"}, {"meridion5", "ub7cwd"},
        {"nevermore", "jq6vha"},        {"phoetidus", "ez9ymr"},  {"sachQebir5", "wc4npt"},
        {"theOldTower", "nb5tkq"},      {"wolfPeak", "xa8rvm"},   {"yesterPlace", "ct2yzw"},
    };
    for (const auto& [id, token] : TOKENS) {
        // Matches the whole id, case included: "wolfPeak" is found, "wolfpeak" is not and falls
        // through to the empty result.
        if (id == locationId)
            return token;
    }
    return std::nullopt;
}

} // namespace tarrowind
