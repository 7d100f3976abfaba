/*
 * Stamps a change with the server's time, notes the player's balances on either side of it, and
 * hands out a record whose payload the subclass fills in.
 */
#include "game/rpc/AbstractAuditChange.h"

#include "base/Numbers.h"
#include "game/clocks/GameClock.h"
#include "game/rpc/RequestManager.h"
#include "game/rpc/RequestSession.h"

namespace tarrowind {

AbstractAuditChange::AbstractAuditChange(proto::AuditChangeType auditType)
    : _audit{.type = auditType, .auditChangeTime = toInt64(GameClock::instance().serverTime())}
{
}

void AbstractAuditChange::validationBefore()
{
    // Without this call the four fields stay unset, and RequestManager counts the record as
    // quoting no balances.
    const auto balances = RequestManager::instance().session().balances();
    _audit.xpBefore = balances.xp;
    _audit.levelBefore = balances.level;
    _audit.coinsBefore = balances.coins;
    _audit.gemsBefore = balances.gems;
}

void AbstractAuditChange::validationAfter()
{
    const auto balances = RequestManager::instance().session().balances();
    _audit.xpAfter = balances.xp;
    _audit.levelAfter = balances.level;
    _audit.coinsAfter = balances.coins;
    _audit.gemsAfter = balances.gems;
}

AuditRecord AbstractAuditChange::getAuditChange() const
{
    // The payload goes into a copy; the sequence stays 0 until RequestManager::sendAuditChange
    // numbers the record.
    AuditRecord record{_audit, liveSetting()};
    buildAudit(record.change);
    return record;
}

} // namespace tarrowind
