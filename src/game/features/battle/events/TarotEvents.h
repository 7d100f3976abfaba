#pragma once

#include "base/Callback.h"
#include "base/Event.h"

/// What the tarot cards and their corner of the battle scene tell each other.
namespace tarrowind {

class ExtendedAssetManager;
class TarotCard;

/// The player has tapped the tarot button.
struct ClickUseTarotButtonEvent : Event {
    static constexpr EventType<ClickUseTarotButtonEvent> TYPE{"ClickUseTarotButtonEvent"};

    ClickUseTarotButtonEvent() : Event(TYPE) {}
};

/// The player's card is spent.
struct RemovePlayerTarotButtonEvent : Event {
    static constexpr EventType<RemovePlayerTarotButtonEvent> TYPE{"RemovePlayerTarotButtonEvent"};

    RemovePlayerTarotButtonEvent() : Event(TYPE) {}
};

/// A card's activation is to be shown.
struct AddTarotEffectEvent : Event {
    static constexpr EventType<AddTarotEffectEvent> TYPE{"AddTarotEffectEvent"};

    AddTarotEffectEvent(double initDelay, std::shared_ptr<TarotCard> tarot,
                        std::shared_ptr<ExtendedAssetManager> manager, Callback<> onEffectComplete, bool usedByAI)
        : Event(TYPE), initDelay(initDelay), tarot(std::move(tarot)), manager(std::move(manager)),
          onEffectComplete(std::make_shared<Callback<>>(std::move(onEffectComplete))), usedByAI(usedByAI)
    {
    }

    /// Seconds before the animation may start.
    double initDelay;
    std::shared_ptr<TarotCard> tarot;
    /// The effect loads its assets into it.
    std::shared_ptr<ExtendedAssetManager> manager;
    /// Shared, because the Tower replaces it after the effect has begun.
    std::shared_ptr<Callback<>> onEffectComplete;
    bool usedByAI;
};

} // namespace tarrowind
