/*
 * Turns touches on the stage into targets for the player's fighters. A touch that begins near a
 * living fighter selects it, and further touches with the same id move the enemy marker and the
 * end of the line until release assigns the target. While no fighter is selected, ended touches
 * are examined for a double tap, which assigns one enemy to all fighters. The selected fighter is
 * the shared state: it tells touch handling whether a drag is running and the frame handler
 * whether to draw the line. Markers are reused and must be taken through takeMarker before they
 * move to another fighter.
 */
#include "game/features/battle/hud/BattleTargetDrawLayer.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/movies/Movie.h"
#include "game/features/battle/Character.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/CharacterGraphic.h"
#include "game/utils/DeviceHelper.h"
#include "platform/Timers.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

BattleTargetDrawLayer::BattleTargetDrawLayer()
    : _line(addChild(BattleAssets::manager().getImage("battleTargetSelectLine")))
{
    // The pivot lies on the line's long axis, so it turns about the middle of its near end.
    _line->setPivotY(LINE_HALF_WIDTH);
    _line->setVisible(false);
    setVisible(false);
    setTouchable(false);
    enterFrame().add(*this, &BattleTargetDrawLayer::onFrame);
}

void BattleTargetDrawLayer::enableDetection()
{
    if (!stage())
        return;
    setVisible(true);
    // Going from battle to pause enables detection again without disabling it first. Dropping the
    // old listener keeps each touch from being handled twice.
    _detecting.reset();
    stage()->addEventListener(TouchEvent::TOUCH, _detecting, [this](const TouchEvent& event) { onTouch(event); });
}

void BattleTargetDrawLayer::disableDetection()
{
    _detecting.reset();
    _selected = nullptr;
    setVisible(false);
    _line->setVisible(false);
    // The markers hang on the fighters' graphics, so hiding this layer does not hide them. The
    // all-target marker is left to play to its end.
    for (const auto& marker : {_playerMarker, _enemyMarker}) {
        if (marker) {
            mainScheduler().removeTweens(*marker);
            marker->removeFromParent();
        }
    }
}

std::shared_ptr<Character> BattleTargetDrawLayer::findCharacterUnderPointer(Point point, const Characters& fighters)
{
    constexpr double SKILL_BAR_HEIGHT = 100;
    constexpr double REACH = 150;
    // The bottom strip belongs to the skill icons. On a screen 640 high, any point below 540 finds
    // nobody, even with a fighter in reach.
    if (point.y > DeviceHelper::gameHeight() - SKILL_BAR_HEIGHT)
        return nullptr;

    std::shared_ptr<Character> nearest;
    double least = REACH;
    for (const auto& fighter : fighters) {
        if (!fighter->hasHealth())
            continue;
        const double away = distance(point, fighter->graphic()->localToGlobal({0, -BODY_HEIGHT}));
        // The limit shrinks with every match: with fighters 120 and 90 away, the second wins.
        // Exactly 150 is out of reach, and of two equally near the earlier one stays.
        if (away < least) {
            least = away;
            nearest = fighter;
        }
    }
    return nearest;
}

void BattleTargetDrawLayer::onTouch(const TouchEvent& event)
{
    if (!_selected && !event.touches.empty()) {
        beginDrag(event);
        detectDoubleTap(event.touches.front());
    }
    // This is tested afresh, not as an else, so the touch that starts a drag also sets the
    // finger's position before the line is first drawn. Other fingers are ignored by their id.
    if (_selected) {
        const auto touch = std::ranges::find(event.touches, _touchId, &Touch::id);
        if (touch != event.touches.end())
            followDrag(*touch);
    }
}

void BattleTargetDrawLayer::beginDrag(const TouchEvent& event)
{
    for (const auto& touch : event.touches) {
        if (touch.phase != TouchPhase::Began)
            continue;
        _selected = findCharacterUnderPointer(touch.position, _players);
        if (!_selected)
            continue;

        AudioHelper::instance().playAudio(AudioHelper::SELECT);
        _touchId = touch.id;
        // The marker starts at twice its size and transparent, and fadeIn shrinks it to 1.3 as it
        // appears. Index 0 puts it behind the rest of the graphic.
        takeMarker(_playerMarker, "selectIcon").setScale(ZOOMED_OUT_SCALE);
        _selected->graphic()->addChildAt(_playerMarker, 0)->setAlpha(0);
        fadeIn(*_playerMarker);
        return;
    }
}

void BattleTargetDrawLayer::followDrag(const Touch& touch)
{
    _touchPosition = touch.position;
    const auto enemy = findCharacterUnderPointer(touch.position, _enemies);
    markEnemy(enemy.get());
    if (touch.phase != TouchPhase::Ended)
        return;

    // Releasing away from any enemy leaves the fighter's current target unchanged. When there is
    // one, markEnemy has just created its marker, so the pointer is set.
    if (enemy) {
        _selected->setCurrentEnemy(enemy);
        zoomOut(*_enemyMarker);
    }
    zoomOut(*_playerMarker);
    _line->setVisible(false);
    _selected = nullptr;
}

void BattleTargetDrawLayer::markEnemy(const Character* enemy)
{
    if (enemy) {
        // While the finger stays on one enemy the marker is kept, so its animation goes on from
        // its present scale instead of restarting at each move.
        if (!_enemyMarker || _enemyMarker->parent() != enemy->graphic().get()) {
            takeMarker(_enemyMarker, "selectIcon").setScale(selectionAnimationScale);
            enemy->graphic()->addChildAt(_enemyMarker, 0)->setAlpha(0);
        }
        fadeIn(*_enemyMarker);
    } else if (_enemyMarker && _enemyMarker->parent()) {
        _enemyMarker->setAlpha(1);
        const Callback<> takeOff{*this, [this] { _enemyMarker->removeFromParent(); }};
        mainScheduler().tween(*_enemyMarker, MARKER_OUT_TIME, {.alpha = 0, .onComplete = takeOff});
    }
}

void BattleTargetDrawLayer::detectDoubleTap(const Touch& touch)
{
    constexpr double DOUBLE_TAP_TIME = 250;
    if (touch.phase != TouchPhase::Ended)
        return;
    const auto enemy = findCharacterUnderPointer(touch.position, _enemies);
    if (!enemy)
        return;

    const double now = monotonicTime();
    // A first tap at 1000 and a second at 1200 make a pair, and clearing the time means a third
    // tap starts a new count. If the second came at 1300, it would become the first tap of a new
    // pair.
    if (_firstTapTime && now - *_firstTapTime < DOUBLE_TAP_TIME) {
        _firstTapTime.reset();
        setAllTarget(enemy);
    } else {
        _firstTapTime = now;
    }
}

void BattleTargetDrawLayer::setAllTarget(const std::shared_ptr<Character>& enemy)
{
    auto& marker = takeMarker(_allTargetMarker, "allTarget");
    // The movie is reused, so it is rewound before it plays. The frame handler removes it once it
    // has stopped.
    marker.goTo(0);
    marker.playOnce();
    marker.setPosition(0, -BODY_HEIGHT);
    enemy->graphic()->addChild(_allTargetMarker);
    for (const auto& player : _players)
        player->setCurrentEnemy(enemy);
}

// The pointer is taken by reference because a rebuilt movie must replace the one in the caller's
// field. The result is detached, without tweens and never null, since a missing animation throws.
Movie& BattleTargetDrawLayer::takeMarker(std::shared_ptr<Movie>& marker, std::string_view symbol)
{
    if (marker) {
        mainScheduler().removeTweens(*marker);
        marker->removeFromParent();
    }
    if (!marker || marker->isDisposed()) {
        marker = BattleAssets::manager().createAnimationMovieInstance("battleAnimationAssets", symbol);
        if (!marker)
            throw std::runtime_error("The battle's animations lack " + std::string(symbol));
        marker->setName(std::string(symbol));
        marker->setTouchable(false);
    }
    return *marker;
}

void BattleTargetDrawLayer::fadeIn(Movie& marker)
{
    mainScheduler().removeTweens(marker);
    // A marker that is already opaque is left alone, so calling this at every move is harmless.
    if (marker.alpha() < 1)
        mainScheduler().tween(marker, MARKER_IN_TIME, {.scale = selectionAnimationScale, .alpha = 1});
}

void BattleTargetDrawLayer::zoomOut(Movie& marker)
{
    mainScheduler().removeTweens(marker);
    marker.setAlpha(1);
    const Callback<> takeOff{marker, [&marker] { marker.removeFromParent(); }};
    mainScheduler().tween(marker, MARKER_OUT_TIME, {.scale = ZOOMED_OUT_SCALE, .alpha = 0, .onComplete = takeOff});
}

void BattleTargetDrawLayer::onFrame(double seconds)
{
    // A marker that is on no fighter does not advance.
    for (auto* const marker : {_playerMarker.get(), _enemyMarker.get(), _allTargetMarker.get()}) {
        if (marker && marker->parent())
            marker->advanceTime(seconds);
    }
    if (_allTargetMarker && !_allTargetMarker->isPlaying())
        _allTargetMarker->removeFromParent();
    if (_selected)
        updateLine();
}

void BattleTargetDrawLayer::updateLine()
{
    // The line keeps this far from the fighter and from the finger.
    constexpr double CLEARANCE = 50;
    const Point body =
        _selected->graphic()->localToGlobal({10, 0}) - Point{0, BODY_HEIGHT * DeviceHelper::characterSizeAdjustRate()};
    const double length = distance(body, _touchPosition);
    // Both ends give up 50, so nothing would remain at 100 or less. The return below also keeps a
    // zero length out of the division.
    _line->setVisible(length > 2 * CLEARANCE);
    if (!_line->visible())
        return;

    const Point clearance = (_touchPosition - body) * (CLEARANCE / length);
    // With the body at (100, 200) and the finger at (400, 200), the clearance is (50, 0), the
    // start (141, 200) and the span (209, 0), so the line is 209 wide and unturned.
    const Point start = body + clearance - Point{LINE_HALF_WIDTH, 0};
    const Point span = _touchPosition - clearance - start;
    _line->setPosition(start);
    // The rotation is undone first so that the width is set along the unturned line.
    _line->setRotation(0);
    _line->setWidth(span.length());
    _line->setRotation(std::atan2(span.y, span.x));
}

void BattleTargetDrawLayer::onDispose()
{
    // The markers are children of the fighters' graphics, not of this layer, so they are disposed
    // of explicitly.
    for (const auto& marker : {_playerMarker, _enemyMarker, _allTargetMarker}) {
        if (marker)
            marker->removeFromParent(true);
    }
    _players.clear();
    _enemies.clear();
    _selected = nullptr;
    Container::onDispose();
}

} // namespace tarrowind
