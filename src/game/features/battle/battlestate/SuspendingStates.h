#pragma once

#include "game/features/battle/battlestate/BattleStateBase.h"

/// The states that hold the fight while something else happens.
namespace tarrowind {

/// Everything stands still.
class BattlePauseState : public BattleStateBase {
public:
    void onEnterState(const BattleStateExtra& extra) override;
    void onExitState() override;
};

/// The same, for a story dialogue.
class BattleDialogueState final : public BattlePauseState {};

/// Only the caster, its targets and its projectiles move. The skill is reported when they are done.
class BattleSkillState final : public BattleStateBase {
public:
    void advanceTime(double seconds) override;

private:
    static void report(const Character& performer);
};

/// Only the fighters that a tarot card acts on move.
class BattleTarotState final : public BattleStateBase {
public:
    void onEnterState(const BattleStateExtra& extra) override;
    void advanceTime(double seconds) override;
    void onExitState() override;
    void onUnload() override;

private:
    Characters _participatingCharacters;
};

} // namespace tarrowind
