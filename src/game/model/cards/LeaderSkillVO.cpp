/*
 * Adds an id and texts to the bonuses that LeaderBonus builds from the template; the id doubles as
 * the name's text id.
 */
#include "game/model/cards/LeaderSkillVO.h"

#include "game/model/content/Localization.h"
#include "proto/Cards.h"

namespace tarrowind {

LeaderSkillVO::LeaderSkillVO(const proto::LeaderSkillTemplateTO& leaderSkill)
    : LeaderBonus(leaderSkill), _id(leaderSkill.id), _description(leaderSkill.description)
{
}

std::string LeaderSkillVO::name() const
{
    return Localization::getText(_id);
}

} // namespace tarrowind
