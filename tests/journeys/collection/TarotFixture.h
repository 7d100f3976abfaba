#pragma once

#include "base/Numbers.h"
#include "engine/ui/controls/Label.h"
#include "game/features/collection/tarot/SwapTarotCardView.h"
#include "support/driver/Journey.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {

/// "mid" holds the Fool, Strength, the High Priestess and Death; the High Priestess was used 90 minutes ago,
/// so one of its three uses (one an hour) is back.
template <class Base>
struct TarotFixture : Base {
    void startWithAUsedPriestess()
    {
        const double lastUse = this->game.settings.virtualStartTime - 90 * 60'000.0;
        startEdited(this->game, "mid", [lastUse](proto::PlayerStateTO& state) {
            state.tarotUsedTimes.push_back({.tarotId = "theHighPriestess", .lastUsedTime = toInt64(lastUse)});
        });
    }

    void openTarotScreen()
    {
        this->game.tap("button_team");
        this->game.tap("tarotCard");
        this->game.template waitFor<SwapTarotCardView>();
        this->game.runFor(600);
    }

    std::string text(const std::string& name) { return this->game.template named<Label>(name).text(); }
    bool isShown(const std::string& name) { return this->game.find(name) != nullptr; }
};

} // namespace tarrowind
