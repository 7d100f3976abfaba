/*
 * Turns battle events into audit records. A constructor hands its change type to
 * AbstractAuditChange and keeps the values of the event; buildAudit later writes them into the
 * matching member of the proto::BaseAuditChange it is given. The type and the member are paired by
 * hand in two separate places, so a change to one needs the same change to the other. Events
 * without values of their own are told by a member that is present but empty.
 */
#include "game/model/audits/BattleAudits.h"

namespace tarrowind {

BattleNormalAttackAuditCommand::BattleNormalAttackAuditCommand(int attackerId, int defenderId)
    : AbstractAuditChange(proto::AuditChangeType::BattleNormalAttack), _attackerId(attackerId), _defenderId(defenderId)
{
}

void BattleNormalAttackAuditCommand::buildAudit(proto::BaseAuditChange& audit) const
{
    audit.battleNormalAttackAuditChange =
        proto::BattleNormalAttackAuditChange{.attackerId = _attackerId, .defenderId = _defenderId};
}

BattleSkillAttackAuditCommand::BattleSkillAttackAuditCommand(int attackerId, double skillScore,
                                                             std::optional<int> defenderId)
    : AbstractAuditChange(proto::AuditChangeType::BattleSkillAttack), _attackerId(attackerId), _skillScore(skillScore),
      _defenderId(defenderId)
{
}

void BattleSkillAttackAuditCommand::buildAudit(proto::BaseAuditChange& audit) const
{
    // An empty defenderId is passed on as empty, so an area skill stays distinct from a hit on a
    // fighter with id 0. The score is narrowed to float here, so a double such as 0.1 arrives
    // slightly rounded.
    audit.battleSkillAttackAuditChange = proto::BattleSkillAttackAuditChange{
        .attackerId = _attackerId, .defenderId = _defenderId, .skillScore = static_cast<float>(_skillScore)};
}

// The change type and the message put the words in another order, BattleSkillSpecialEffect, so a
// search for the class name does not find them.
BattleSpecialSkillEffectAuditCommand::BattleSpecialSkillEffectAuditCommand(int casterId, int targetId)
    : AbstractAuditChange(proto::AuditChangeType::BattleSkillSpecialEffect), _casterId(casterId), _targetId(targetId)
{
}

void BattleSpecialSkillEffectAuditCommand::buildAudit(proto::BaseAuditChange& audit) const
{
    audit.battleSkillSpecialEffectAuditChange =
        proto::BattleSkillSpecialEffectAuditChange{.casterId = _casterId, .targetId = _targetId};
}

BattleLayerEndAuditCommand::BattleLayerEndAuditCommand() : AbstractAuditChange(proto::AuditChangeType::BattleLayerEnd)
{
}

void BattleLayerEndAuditCommand::buildAudit(proto::BaseAuditChange& audit) const
{
    // emplace makes the member present with default contents; without it the record would carry
    // the type but no matching message.
    audit.battleLayerEndAuditChange.emplace();
}

BattleUseTarotAuditCommand::BattleUseTarotAuditCommand() : AbstractAuditChange(proto::AuditChangeType::BattleUseTarot)
{
}

void BattleUseTarotAuditCommand::buildAudit(proto::BaseAuditChange& audit) const
{
    audit.battleUseTarotAuditChange.emplace();
}

BuyContinueAuditCommand::BuyContinueAuditCommand() : AbstractAuditChange(proto::AuditChangeType::BuyContinue) {}

void BuyContinueAuditCommand::buildAudit(proto::BaseAuditChange& audit) const
{
    audit.buyContinueAuditChange.emplace();
}

} // namespace tarrowind
