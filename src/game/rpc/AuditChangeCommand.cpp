/*
 * Turns a batch of audit records into one request body and into a name for the log. The body is
 * built anew for every send from the records as they stand then, so balances that RequestManager
 * adjusts through audits() while the batch is queued go out adjusted.
 */
#include "game/rpc/AuditChangeCommand.h"

#include "base/TypeName.h"
#include "proto/Operations.h"

namespace tarrowind {

namespace {

/// The message name of the last payload that is set; empty when none is.
template <class... Payloads>
std::string lastPayloadName(const proto::Box<Payloads>&... payloads)
{
    // The fold runs from left to right, so a later payload that is set replaces an earlier one.
    const std::type_info* last = nullptr;
    ((last = payloads ? &typeid(Payloads) : last), ...);
    return last ? typeName(*last) : "";
}

} // namespace

proto::ReqRepType AuditChangeCommand::requestType() const
{
    return proto::ReqRepType::AuditChange;
}

proto::BaseReq AuditChangeCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    auto& changes = request.reqAuditChange.emplace().auditChanges;
    for (const AuditRecord& record : _audits) {
        changes.push_back(record.change);
        // Read here and not when the change was queued, so a repeated send carries the settings of
        // that moment.
        if (record.liveSetting)
            changes.back().updateSettingAuditChange.ensure().setting = *record.liveSetting;
    }
    return request;
}

std::string AuditChangeCommand::toString() const
{
    std::string kinds;
    for (const AuditRecord& record : _audits)
        kinds += (kinds.empty() ? "" : ", ") + auditTypeToString(record.change);
    return "AuditChangeCommand (" + kinds + ")";
}

std::string AuditChangeCommand::auditTypeToString(const proto::BaseAuditChange& audit)
{
    // A payload missing from this list is logged as Unknown with its type number.
    const std::string name = lastPayloadName(
        audit.saveProfileNameAuditChange, audit.levelUpAuditChange, audit.saveTeamAuditChange,
        audit.buyContinueAuditChange, audit.enchantCardAuditChange, audit.disenchantCardAuditChange,
        audit.updateSettingAuditChange, audit.finishOnboardingAuditChange, audit.setCookieAuditChange,
        audit.resourcePurchaseAuditChange, audit.equipTarotAuditChange, audit.switchTeamAuditChange,
        audit.processNotificationAuditChange, audit.registerForPush, audit.battleNormalAttackAuditChange,
        audit.battleSkillAttackAuditChange, audit.battleSkillSpecialEffectAuditChange, audit.battleLayerEndAuditChange,
        audit.battleUseTarotAuditChange);
    if (name.empty())
        return "Unknown (" + std::to_string(static_cast<int>(audit.type)) + ")";
    // SetCookieAuditChange becomes SetCookie; without the suffix rfind gives npos, and substr
    // keeps the whole name.
    return name.substr(0, name.rfind("AuditChange"));
}

} // namespace tarrowind
