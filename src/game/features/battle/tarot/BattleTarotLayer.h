#pragma once

#include "engine/display/Container.h"

namespace tarrowind {

struct AddTarotEffectEvent;
class TarotCard;

/// The top of the battle scene: the player's tarot button, the mark of the enemies' card, and the activations.
class BattleTarotLayer final : public Container {
public:
    Signal<> tarotClickedSignal;

    /// `npcTarot` is null when the enemies hold no card.
    void addTarotUI(const TarotCard* npcTarot);
    void onBattleStateChanged(std::string_view state);
    void addTarotEffect(const AddTarotEffectEvent& event);
    void removePlayerTarotButton();

private:
    static constexpr double MARGIN = 20;
    static constexpr double FADE_TIME = 0.5;

    void onDispose() override;

    void addButton(const TarotCard& card);
    void addEnemyMarker();
    /// Forgets the object at once, so that no change of state brings it back.
    void slideAway(std::shared_ptr<DisplayObject>& slot);

    std::shared_ptr<DisplayObject> _tarotButton;
    std::shared_ptr<DisplayObject> _npcTarotImage;
};

} // namespace tarrowind
