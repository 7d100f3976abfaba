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

/// The player is to pick the fighter that a tarot card acts on.
struct SelectTarotTargetEvent : Event {
    static constexpr EventType<SelectTarotTargetEvent> TYPE{"SelectTarotTargetEvent"};

    SelectTarotTargetEvent(Characters targets, bool isEnemySelect)
        : Event(TYPE), targets(std::move(targets)), isEnemySelect(isEnemySelect)
    {
    }

    Characters targets;
    bool isEnemySelect;
};

/// The answer to that.
struct TarotTargetSelectedEvent : Event {
    static constexpr EventType<TarotTargetSelectedEvent> TYPE{"TarotTargetSelectedEvent"};

    explicit TarotTargetSelectedEvent(std::shared_ptr<Character> character)
        : Event(TYPE), character(std::move(character))
    {
    }

    std::shared_ptr<Character> character;
};

/// A ready skill's icon was pressed.
struct UseSkillButtonClickedEvent : Event {
    static constexpr EventType<UseSkillButtonClickedEvent> TYPE{"UseSkillButtonClickedEvent"};

    explicit UseSkillButtonClickedEvent(std::shared_ptr<Character> player) : Event(TYPE), player(std::move(player)) {}

    std::shared_ptr<Character> player;
};

} // namespace tarrowind
