/*
 * Records changes to the teams. Saving a team carries the card ids given at construction, while
 * switching reads the active team from the signed-in profile when the audit is built.
 */
#include "game/model/audits/TeamAudits.h"

#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"

namespace tarrowind {

SaveTeamAuditCommand::SaveTeamAuditCommand(std::vector<int> cardIds)
    : AbstractAuditChange(proto::AuditChangeType::SaveTeam), _cardIds(std::move(cardIds))
{
}

void SaveTeamAuditCommand::buildAudit(proto::BaseAuditChange& audit) const
{
    audit.saveTeamAuditChange = proto::SaveTeamAuditChange{.cardId = {_cardIds.begin(), _cardIds.end()}};
}

SwitchTeamAuditCommand::SwitchTeamAuditCommand() : AbstractAuditChange(proto::AuditChangeType::SwitchTeam) {}

void SwitchTeamAuditCommand::buildAudit(proto::BaseAuditChange& audit) const
{
    // The profile must already hold the new index at this point, or the record names the team that
    // was left.
    audit.switchTeamAuditChange = proto::SwitchTeamAuditChange{.activeTeam = signedInProfile().activeTeamIndex()};
}

} // namespace tarrowind
