#pragma once

#include "engine/display/Container.h"
#include "engine/display/Touch.h"
#include "game/features/battle/Characters.h"

#include <optional>

namespace tarrowind {

class Image;
class Movie;

/// Lets the player choose targets: a drag from a fighter to an enemy for that fighter, a double tap on an
/// enemy for all. It listens to the whole stage, and its markers ride on the fighters' graphics.
class BattleTargetDrawLayer final : public Container {
public:
    BattleTargetDrawLayer();

    void enableDetection();
    /// Drops a drag that is under way.
    void disableDetection();
    void addPlayers(Characters players) { _players = std::move(players); }
    void addEnemies(Characters enemies) { _enemies = std::move(enemies); }

    /// The nearest living fighter within a finger's reach of a point on the stage, or null.
    static std::shared_ptr<Character> findCharacterUnderPointer(Point point, const Characters& fighters);

private:
    static constexpr double selectionAnimationScale = 1.3;
    static constexpr double ZOOMED_OUT_SCALE = 2;
    static constexpr double MARKER_IN_TIME = 0.25;
    static constexpr double MARKER_OUT_TIME = 0.5;
    /// How far above a fighter's feet its middle is.
    static constexpr double BODY_HEIGHT = 100;
    static constexpr double LINE_HALF_WIDTH = 9;

    /// Takes the marker off any fighter and stops it. One that was disposed with its fighter is made anew.
    static Movie& takeMarker(std::shared_ptr<Movie>& marker, std::string_view symbol);
    static void fadeIn(Movie& marker);
    static void zoomOut(Movie& marker);

    void onTouch(const TouchEvent& event);
    void beginDrag(const TouchEvent& event);
    void followDrag(const Touch& touch);
    void markEnemy(const Character* enemy);
    void detectDoubleTap(const Touch& touch);
    void setAllTarget(const std::shared_ptr<Character>& enemy);
    void onFrame(double seconds);
    void updateLine();
    void onDispose() override;

    Characters _players;
    Characters _enemies;
    std::shared_ptr<Character> _selected;
    int _touchId = 0;
    Point _touchPosition;
    /// When the first tap of a double tap ended, in milliseconds.
    std::optional<double> _firstTapTime;

    std::shared_ptr<Image> _line;
    // Each is null until it is first shown.
    std::shared_ptr<Movie> _playerMarker;
    std::shared_ptr<Movie> _enemyMarker;
    std::shared_ptr<Movie> _allTargetMarker;
    Scope _detecting{*this};
};

} // namespace tarrowind
