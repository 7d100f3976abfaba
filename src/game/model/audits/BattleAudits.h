#pragma once

#include "game/rpc/AbstractAuditChange.h"

namespace tarrowind {

/// A normal attack of either side landed.
class BattleNormalAttackAuditCommand final : public AbstractAuditChange {
public:
    BattleNormalAttackAuditCommand(int attackerId, int defenderId);

private:
    void buildAudit(proto::BaseAuditChange& audit) const override;

    int _attackerId;
    int _defenderId;
};

/// A skill was cast. An area skill names no defender.
class BattleSkillAttackAuditCommand final : public AbstractAuditChange {
public:
    BattleSkillAttackAuditCommand(int attackerId, double skillScore, std::optional<int> defenderId);

private:
    void buildAudit(proto::BaseAuditChange& audit) const override;

    int _attackerId;
    double _skillScore;
    std::optional<int> _defenderId;
};

/// A fighter slept through a turn.
class BattleSpecialSkillEffectAuditCommand final : public AbstractAuditChange {
public:
    BattleSpecialSkillEffectAuditCommand(int casterId, int targetId);

private:
    void buildAudit(proto::BaseAuditChange& audit) const override;

    int _casterId;
    int _targetId;
};

/// The present layer was cleared.
class BattleLayerEndAuditCommand final : public AbstractAuditChange {
public:
    BattleLayerEndAuditCommand();

private:
    void buildAudit(proto::BaseAuditChange& audit) const override;
};

/// The player's tarot card was used.
class BattleUseTarotAuditCommand final : public AbstractAuditChange {
public:
    BattleUseTarotAuditCommand();

private:
    void buildAudit(proto::BaseAuditChange& audit) const override;
};

/// A lost battle was continued for gems; the snapshots show the price.
class BuyContinueAuditCommand final : public AbstractAuditChange {
public:
    BuyContinueAuditCommand();

private:
    void buildAudit(proto::BaseAuditChange& audit) const override;
};

} // namespace tarrowind
