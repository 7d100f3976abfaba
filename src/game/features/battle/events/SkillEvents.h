#pragma once

#include "base/Event.h"
#include "game/features/battle/Characters.h"

/// The steps of a skill that the player casts by hand.
namespace tarrowind {

/// The player is to pick the one target.
struct SelectSkillTargetEvent : Event {
    static constexpr EventType<SelectSkillTargetEvent> TYPE{"SelectSkillTargetEvent"};

    SelectSkillTargetEvent(std::shared_ptr<Character> player, Characters targets, bool isEnemySelect)
        : Event(TYPE), player(std::move(player)), targets(std::move(targets)), isEnemySelect(isEnemySelect)
    {
    }

    std::shared_ptr<Character> player;
    Characters targets;
    bool isEnemySelect;
};

/// The targets are known, and the player is to draw the gesture.
struct DrawSkillGestureEvent : Event {
    static constexpr EventType<DrawSkillGestureEvent> TYPE{"DrawSkillGestureEvent"};

    explicit DrawSkillGestureEvent(std::shared_ptr<Character> player) : Event(TYPE), player(std::move(player)) {}

    std::shared_ptr<Character> player;
};

} // namespace tarrowind
