#pragma once

#include "game/features/battle/gestures/UnistrokeRecognizer.h"
#include "game/ui/SpriteBase.h"

namespace tarrowind {

class Character;
class Movie;
class ParticleSimulationObject;
class Polyline;
struct Touch;
struct TouchEvent;

/// Shows the gesture that casts a fighter's skill, counts down, follows the finger and scores its stroke.
class SkillDrawLayer : public SpriteBase {
public:
    /// `onScore` runs once, after the fighter has been given the score; never after a cancel.
    SkillDrawLayer(std::shared_ptr<Character> character, Callback<double> onScore);

    /// The player can draw.
    Signal<> isLoaded;

    const std::string& patternId() const { return _patternId; }

    /// Has the next drawing show the same pattern, so that cancelling is no way to choose an easier one.
    void skillDrawingCancelled();
    /// Stops the drawing for good, also while it is still loading.
    void removeListeners();

protected:
    void onDispose() override;

private:
    static constexpr char PATTERN_NAME_SUFFIX[] = "_draw_bg";
    static constexpr double COUNTDOWN_DELAY = 0.35;
    static constexpr std::size_t FEWEST_POINTS = 4;
    static constexpr std::size_t LONGEST_TRAIL = 22;

    std::string effectName() const;
    std::string libraryName() const { return _patternId + PATTERN_NAME_SUFFIX; }
    void show();
    void startCountdown();
    void countDown(double seconds);
    void onTouch(const TouchEvent& event);
    void beginStroke(const Touch& touch);
    void extendStroke(Point point);
    void advanceTrail(double seconds);
    void scoreStroke();
    void finish(double score);

    std::shared_ptr<Character> _character;
    Callback<double> _returnFunction;
    std::string _patternId;
    std::shared_ptr<Container> _skillDrawLayer;
    std::shared_ptr<Container> _effectLayer;
    std::shared_ptr<Label> _countdownLabel;
    std::shared_ptr<Polyline> _drawStroke;
    std::shared_ptr<Movie> _drawShape;
    std::shared_ptr<ParticleSimulationObject> _drawEffect;
    Scope _listeners{*this};
    Stroke _points;
    /// The finger that is drawing.
    std::optional<int> _currentTouchId;
    /// Whole milliseconds.
    int _countdown = 0;
    bool _isTicking = false;
    bool _erodePoints = false;
};

} // namespace tarrowind
