#pragma once

#include "base/Event.h"
#include "game/features/battle/battlestate/BattleStateExtra.h"

#include <cstdint>
#include <string>

/// What the battle tells its scene.
namespace tarrowind {

class Container;
class TarotCard;

/// The battle has changed its state, which is entered when all have heard of it.
struct BattleStateEvent : Event {
    static constexpr EventType<BattleStateEvent> STATE_CHANGE{"BattleStateEvent.STATE_CHANGE"};

    explicit BattleStateEvent(std::string_view state, BattleStateExtra extraData = {})
        : Event(STATE_CHANGE), state(state), extraData(std::move(extraData))
    {
    }

    std::string state;
    BattleStateExtra extraData;
};

/// A battle starts.
struct InitBattleEvent : Event {
    static constexpr EventType<InitBattleEvent> TYPE{"InitBattleEvent"};

    InitBattleEvent() : Event(TYPE) {}

    Characters players;
    std::string backgroundId;
    double backgroundX = 0;
    double backgroundBackWidth = 0;
    double backgroundFrontWidth = 0;
    std::shared_ptr<Container> effectLayer;
    std::shared_ptr<TarotCard> npcTarot;
    bool showAutoPlay = false;
};

/// A layer's enemies are ready to be placed.
struct AddEnemiesEvent : Event {
    static constexpr EventType<AddEnemiesEvent> TYPE{"AddEnemiesEvent"};

    explicit AddEnemiesEvent(Characters enemies) : Event(TYPE), enemies(std::move(enemies)) {}

    Characters enemies;
};

/// The fighters, or their icons, are new.
struct RefreshBattleUIEvent : Event {
    static constexpr EventType<RefreshBattleUIEvent> TYPE{"RefreshBattleTimerBarEvent"};

    RefreshBattleUIEvent(Characters playerChars, Characters enemyChars)
        : Event(TYPE), playerChars(std::move(playerChars)), enemyChars(std::move(enemyChars))
    {
    }

    Characters playerChars;
    Characters enemyChars;
};

/// How many rewards were won before the battle was resumed.
struct SetDroppedRewardsNumEvent : Event {
    static constexpr EventType<SetDroppedRewardsNumEvent> TYPE{"SetDroppedRewardsNumEvent"};

    explicit SetDroppedRewardsNumEvent(int numRewards) : Event(TYPE), numRewards(numRewards) {}

    int numRewards;
};

/// An enemy has fallen.
struct EnemyDeadEvent : Event {
    static constexpr EventType<EnemyDeadEvent> TYPE{"EnemyDeadEvent"};

    explicit EnemyDeadEvent(std::shared_ptr<Character> enemy) : Event(TYPE), enemy(std::move(enemy)) {}

    std::shared_ptr<Character> enemy;
};

/// The background scrolls, in whole pixels.
struct MoveBackgroundEvent : Event {
    static constexpr EventType<MoveBackgroundEvent> TYPE{"MoveBackgroundEvent"};

    explicit MoveBackgroundEvent(std::uint32_t xVal) : Event(TYPE), xVal(xVal) {}

    std::uint32_t xVal;
};

} // namespace tarrowind
