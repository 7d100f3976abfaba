#pragma once

#include "rules/LeaderBonus.h"

namespace tarrowind {

/// The bonuses that a team's first card gives the whole team. The content store owns it.
class LeaderSkillVO : public rules::LeaderBonus {
public:
    /// Throws for a formula that does not compile.
    explicit LeaderSkillVO(const proto::LeaderSkillTemplateTO& leaderSkill);

    const std::string& id() const { return _id; }
    std::string name() const;
    /// A text id.
    const std::string& description() const { return _description; }

private:
    std::string _id;
    std::string _description;
};

} // namespace tarrowind
