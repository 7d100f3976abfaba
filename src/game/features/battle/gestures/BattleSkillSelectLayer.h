#pragma once

#include "game/features/battle/Characters.h"
#include "game/ui/SpriteBase.h"

namespace tarrowind {

class Movie;
struct TouchEvent;

/// Lets the player pick one fighter by touch. It lies behind the fighters, so it dims only the background,
/// and listens for touches on its parent.
class BattleSkillSelectLayer : public SpriteBase {
public:
    BattleSkillSelectLayer();

    Signal<std::shared_ptr<Character>> targetSelected;

    void selectTargets(Characters candidates, bool isEnemySelect);
    /// Ends a choice without a result, and drops whoever was waiting for one.
    void stopSelection();

protected:
    void onAddedToStage() override {}
    void onDispose() override;

private:
    static constexpr double SELECTION_ANIMATION_SCALE = 1.3;
    static constexpr double LABEL_WIDTH = 300;

    static std::shared_ptr<Movie> makeMarker();
    void onTouch(const TouchEvent& event);
    std::shared_ptr<Character> candidateUnder(const TouchEvent& event);
    void moveMarkerTo(const Character* fighter);
    void zoomMarkerOut();
    void endChoice();

    std::shared_ptr<Label> _label;
    std::shared_ptr<Movie> _selectionImg = makeMarker();
    Characters _possibleTargets;
    /// The finger that last touched a candidate.
    std::optional<int> _currentTouchId;
    Scope _choice{*this};
};

} // namespace tarrowind
