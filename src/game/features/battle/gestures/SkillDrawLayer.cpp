/*
 * Takes a fighter through one drawn gesture: it picks a pattern, loads its art, gathers touches
 * into a stroke and turns the outcome into a score. The constructor only starts the load; show()
 * builds the rest and listens to the stage, and the clock starts a moment later. A drawing ends in
 * countDown() at zero or in scoreStroke(), and both go through finish(). Frame callbacks, touches,
 * delayed calls and the pending load all hang on _listeners, so resetting that scope stops them
 * together. A small global memory links one layer to the next.
 */
#include "game/features/battle/gestures/SkillDrawLayer.h"

#include "engine/display/DisplayEngine.h"
#include "engine/display/Polyline.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/Touch.h"
#include "engine/movies/Movie.h"
#include "engine/ui/controls/Label.h"
#include "game/core/Constants.h"
#include "game/core/EventTracker.h"
#include "game/core/Globals.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/gestures/SkillPatternVO.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/content/GameContent.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/ParticleSimulationObject.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/DeviceHelper.h"
#include "proto/Tuning.h"
#include "rules/formula/FormulaExpression.h"

#include <fmt/format.h>

namespace tarrowind {

namespace {

/// What outlasts one drawing.
struct DrawingMemory {
    // Set by a cancel and taken by the next layer that is constructed; empty otherwise.
    std::optional<std::string> cancelledPatternId;
    /// An older layer, still fading out, must not remove the assets that the newest is about to use.
    const SkillDrawLayer* newestLayer = nullptr;
};

} // namespace

SkillDrawLayer::SkillDrawLayer(std::shared_ptr<Character> character, Callback<double> onScore)
    : _character(std::move(character)), _returnFunction(std::move(onScore))
{
    auto& memory = global<DrawingMemory>();
    // Reading the id also clears it, so a cancelled pattern comes back once and the drawing after
    // that is random again.
    const auto repeated = std::exchange(memory.cancelledPatternId, std::nullopt);
    _patternId = repeated ? *repeated : SkillPatternVO::getRandomSkillPatternId();
    memory.newestLayer = this;

    // Children are drawn in the order they are added: shade, particles, countdown, stroke. The
    // shape arrives later but goes into this first container, so it still lies beneath the
    // particles and the stroke.
    _skillDrawLayer = addChild(make<Container>());
    _skillDrawLayer->addChild(make<Quad>(width(), height(), 0x000000))->setAlpha(0.5);
    _effectLayer = addChild(make<Container>());
    _countdownLabel = addChild(
        make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_ITALIC_DESC(), 50, 0xF3F3F3)));
    _countdownLabel->setName("countdown");
    _countdownLabel->setSize(150, 60);
    _countdownLabel->setTouchable(false);
    _drawStroke = addChild(make<Polyline>(20, 0xFFFFFF));
    _drawStroke->setTouchable(false);

    // The callback belongs to _listeners. If removeListeners() runs before the load is done,
    // show() is not called and _drawEffect and _drawShape stay null.
    BattleAssets::manager().loadWhenFree(
        {"battleskill/" + effectName() + ".psim", "battleskill/" + libraryName() + ".zip"},
        {_listeners, [this] { show(); }});
}

std::string SkillDrawLayer::effectName() const
{
    // The same string is the stem of the loaded file, the key for creating the effect and the key
    // for removing it, so the three uses must stay equal.
    return _character->card().race().raceStr() + "_draw_effect";
}

void SkillDrawLayer::show()
{
    const auto& assets = BattleAssets::manager();
    _drawEffect = assets.createParticleSimInstance(effectName());
    _drawEffect->setRenderTarget(*_effectLayer);

    _drawShape = _skillDrawLayer->addChild(assets.createAnimationMovieInstance(libraryName(), "shape"));
    _drawShape->setScale(DeviceHelper::isTablet() ? 0.85 : 1);
    _drawShape->setPosition(width() / 2, height() / 2);
    enterFrame().add(_listeners, [this](double seconds) { _drawShape->advanceTime(seconds); });

    // The label hangs from the shape's lower edge, so the shape must have its scale and position
    // first.
    _countdownLabel->setPosition((width() - _countdownLabel->width()) / 2, _drawShape->bounds().bottom());
    // Seconds become whole milliseconds: 2.5 gives 2500.
    _countdown = toInt(GameContent::instance().globalSettings().skillDrawCountdown * 1000.0);

    // Touches count from here on, before the clock starts. A stroke finished within
    // COUNTDOWN_DELAY is scored with the full time left.
    DisplayEngine::current().stage().addEventListener(TouchEvent::TOUCH, _listeners,
                                                      [this](const TouchEvent& event) { onTouch(event); });
    AnimationClockController::delayCall(_listeners, COUNTDOWN_DELAY, [this] { startCountdown(); });
    AnimationClockController::delayCall(_listeners, 0.01, [this] { isLoaded.dispatch(); });
}

void SkillDrawLayer::startCountdown()
{
    enterFrame().add(_listeners, [this](double seconds) { countDown(seconds); });
    AudioHelper::instance().playAudio(AudioHelper::SFX_COUNTDOWN);
    _isTicking = true;
}

// Runs once a frame after startCountdown(). Reaching zero ends the drawing with a score of 0, even
// while a stroke is under way.
void SkillDrawLayer::countDown(double seconds)
{
    _countdown = toInt(_countdown - seconds * 1000);
    if (_countdown > 0) {
        // Shows seconds and hundredths: 4370 ms gives 4 and 370 / 10 = 37, so "04.37".
        _countdownLabel->setText(fmt::format("{:02}.{:02}", _countdown / 1000, _countdown % 1000 / 10));
        return;
    }
    _countdownLabel->setVisible(false);
    finish(0);
}

// Follows one finger at a time. While _currentTouchId is set, further fingers cannot begin a
// stroke, and their moves and ends match no branch.
void SkillDrawLayer::onTouch(const TouchEvent& event)
{
    for (const Touch& touch : event.touches) {
        if (touch.phase == TouchPhase::Began && !_currentTouchId) {
            beginStroke(touch);
        } else if (touch.phase == TouchPhase::Moved && touch.id == _currentTouchId) {
            extendStroke(touch.position);
        } else if (touch.phase == TouchPhase::Ended && touch.id == _currentTouchId) {
            _drawEffect->setTicksPerCall(0);
            _currentTouchId.reset();
            // Anything shorter was a slip, and the player may try again.
            if (_points.size() >= FEWEST_POINTS) {
                // The first touch and three moves make the four points needed. The lifting point
                // is added on top, so the recognizer gets at least five.
                extendStroke(touch.position);
                scoreStroke();
            }
            return;
        }
    }
}

void SkillDrawLayer::beginStroke(const Touch& touch)
{
    _currentTouchId = touch.id;
    // Replaces the points of an earlier slip, so a new try is scored on its own.
    _points = {touch.position};
    _drawEffect->setSimulationPosition(touch.position.x, touch.position.y);
    _drawEffect->resetTicksPerCall();
    enterFrame().add(_listeners, [this](double seconds) { advanceTrail(seconds); });
    _erodePoints = false;
}

void SkillDrawLayer::extendStroke(Point point)
{
    _drawEffect->setSimulationPosition(point.x, point.y);
    _points.push_back(point);
    // Only the trail is cut to its newest points; _points keeps the whole stroke for scoring. Of
    // 30 points, the last 22 are shown.
    const auto shown = std::span(_points).last(std::min(_points.size(), LONGEST_TRAIL));
    _drawStroke->setPoints({shown.begin(), shown.end()});
    _erodePoints = false;
}

// Each frame sets _erodePoints and each new point clears it. A frame that finds it still set has
// seen no movement since the frame before, and drops the oldest point shown, down to a single one.
void SkillDrawLayer::advanceTrail(double seconds)
{
    _drawEffect->advanceTime(seconds);

    // The trail shortens in every frame in which the finger did not move.
    if (const auto& trail = _drawStroke->points(); std::exchange(_erodePoints, true) && trail.size() > 1)
        _drawStroke->setPoints({trail.begin() + 1, trail.end()});
}

// Compares the stroke with the requested pattern alone, so the result says how well it was drawn,
// not which figure it resembles. The id comes from the pattern table, directly or by way of a
// cancelled layer, so the lookup finds a template. The formula weighs the match against the
// seconds left: 2500 ms goes in as 2.5.
void SkillDrawLayer::scoreStroke()
{
    UnistrokeRecognizer recognizer;
    recognizer.addTemplate(*SkillPatternVO::getGestureData(_patternId));
    const auto match = recognizer.recognize(_points);
    const auto& formula = GameContent::instance().getFormula("skillPowerMatchRate");
    const double score = match ? formula.calculate({match->score, _countdown / 1000.0}) : 0;

    // The score is logged in whole hundredths: 0.874 becomes 87.
    EventTracker::logEvent(Constants::EVENT_SKILL_GESTURE_SCORE,
                           {{"skillScore", toInt(roundHalfUp(score * 100))}, {"skillPattern", _patternId}});
    finish(score);
}

// The listeners go first, so that neither the clock nor a touch can finish the drawing twice. The
// fighter has the score before the callback runs, and the callback is moved out of the member
// before it is called, so it stays alive even if it disposes of this layer.
void SkillDrawLayer::finish(double score)
{
    setTouchable(false);
    removeListeners();
    _character->setSkillAttackState(score);
    std::exchange(_returnFunction, {})(score);
}

// Only remembers the pattern. The clock and the touches go on until removeListeners() or disposal.
void SkillDrawLayer::skillDrawingCancelled()
{
    global<DrawingMemory>().cancelledPatternId = _patternId;
}

// May be called repeatedly: finish() and onDispose() both do so. _isTicking makes sure that the
// sound is stopped only if this layer started it, and just once.
void SkillDrawLayer::removeListeners()
{
    _listeners.reset();
    if (auto* audio = AudioHelper::getInstance(); audio && std::exchange(_isTicking, false))
        audio->stopSound(AudioHelper::SFX_COUNTDOWN);
}

void SkillDrawLayer::onDispose()
{
    removeListeners();
    isLoaded.removeAll();
    if (_drawEffect)
        _drawEffect->destroy();
    // The stored pointer is only compared, not followed, so it does no harm that it may outlive
    // its layer.
    if (global<DrawingMemory>().newestLayer == this) {
        BattleAssets::manager().removeAnimationLibraryOrParticleSim(effectName());
        BattleAssets::manager().removeAnimationLibraryOrParticleSim(libraryName());
    }
    _character = nullptr;
    SpriteBase::onDispose();
}

} // namespace tarrowind
