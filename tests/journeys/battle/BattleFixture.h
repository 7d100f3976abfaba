/*
 * Gives battle tests a started game, short ways to its model, service and fighters, and a record
 * of each battle state announced. The constructor starts the game, then installs the sample
 * content without dialogues, then begins to listen. Tests usually start a battle with fight or
 * startBattle and must do so before they ask for a hero or an enemy.
 */
#pragma once

#include "engine/context/EventBus.h"
#include "game/features/battle/events/BattleEvents.h"
#include "game/features/battle/skills/SkillManager.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/controls/CharacterGraphic.h"
#include "platform/Loop.h"
#include "proto/GameContent.h"
#include "support/GameFixture.h"
#include "support/driver/BattleSteps.h"
#include "support/driver/Journey.h"

namespace tarrowind {

/// A started game whose battles no story dialogue interrupts.
struct BattleFixture : Journey {
    using Audit = proto::AuditChangeType;

    BattleFixture()
    {
        game.start("all");
        content.dialogs.clear();
        installContent();
        on(BattleStateEvent::STATE_CHANGE, [this](const BattleStateEvent& event) { states.push_back(event.state); });
    }

    // Separate from the constructor so that a test can repeat it after restarting the game.
    void installContent() { GameContent::instance().updateContent(content); }

    /// One layer of a location that sells no continue.
    void fight(const Cards& team, const Cards& enemies) { startBattle(game, battleAt("mineEasy", team, {enemies})); }

    BattleModel& model() { return game.get<BattleModel>(); }
    BattleService& service() { return game.get<BattleService>(); }
    Character& hero(std::size_t slot = 0) { return *model().playerCharacters().at(slot); }
    // Looks in the current layer, so the same slot names another fighter after a layer change. A
    // slot that doesn't exist throws.
    Character& enemy(std::size_t slot = 0) { return *model().currentEnemies().at(slot); }

    void waitFor(const Character& fighter, State state)
    {
        game.waitUntil(std::string(stateName(state)), [&] { return fighter.isInState(state); });
    }

    /// One frame of any length.
    void frame(double seconds)
    {
        // The whole length goes out as one step and isn't split up.
        game.loop().turn([&] { game.loop().frame.dispatch(seconds); });
        game.loop().settle();
    }

    template <class E, class F>
    void on(EventType<E> type, F listener)
    {
        game.get<EventBus>().addEventListener(type, listening, listener);
    }

    proto::GameContentTO content = GameFixture::sampleContent();
    std::vector<std::string> states;
    Scope listening;
};

} // namespace tarrowind
