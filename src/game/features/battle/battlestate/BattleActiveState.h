#pragma once

#include "game/features/battle/battlestate/BattleStateBase.h"
#include "game/features/battle/battlestate/EnemyTarotAI.h"

namespace tarrowind {

/// The fight itself: the only state in which turns pass and fighters start attacks.
class BattleActiveState final : public BattleStateBase {
public:
    void onEnterState(const BattleStateExtra& extra) override;
    void advanceTime(double seconds) override;
    void onExitState() override;
    void onUnload() override;

private:
    static constexpr double TAROT_CHECK_INTERVAL = 0.5;

    bool isLost() const;
    bool isLayerCleared() const;
    void endLayer();
    /// Of several that have started a skill by themselves, the last.
    std::shared_ptr<Character> findSkillPerformer() const;
    void checkEnemyTarot();

    /// Since the last tarot check.
    double _currentTime = 0;
    EnemyTarotAI _tarotAI;
};

} // namespace tarrowind
