#include "game/rpc/AbstractAuditChange.h"

#include "base/Numbers.h"
#include "game/clocks/GameClock.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"

namespace tarrowind {

AbstractAuditChange::AbstractAuditChange(proto::AuditChangeType auditType)
    : _audit{.type = auditType, .auditChangeTime = toInt64(GameClock::instance().serverTime())}
{
}

void AbstractAuditChange::validationBefore()
{
    const PlayerProfile& profile = signedInProfile();
    _audit.xpBefore = profile.xp();
    _audit.levelBefore = profile.level();
    _audit.coinsBefore = profile.coins();
    _audit.gemsBefore = profile.gems();
}

void AbstractAuditChange::validationAfter()
{
    const PlayerProfile& profile = signedInProfile();
    _audit.xpAfter = profile.xp();
    _audit.levelAfter = profile.level();
    _audit.coinsAfter = profile.coins();
    _audit.gemsAfter = profile.gems();
}

AuditRecord AbstractAuditChange::getAuditChange() const
{
    AuditRecord record{_audit, liveSetting()};
    buildAudit(record.change);
    return record;
}

} // namespace tarrowind
