#pragma once

#include "game/features/battle/battlestate/EndStates.h"

namespace tarrowind {

class DefeatPopup;

/// The whole team has fallen. Where the location sells one, the player may buy a continue.
class BattleDefeatState final : public CelebrationState {
public:
    void onEnterState(const BattleStateExtra& extra) override;

private:
    static constexpr double CELEBRATION_TIME = 3;

    void onCelebrationOver() override;
    void onContinueClicked();
    void pay();
    void restoreFighters();
    void offerStore();
    void openStore();
    void showPrice();

    std::weak_ptr<DefeatPopup> _defeatPopup;
};

} // namespace tarrowind
