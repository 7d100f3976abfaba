#include "engine/display/DisplayEngine.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/VideoPlane.h"
#include "engine/render/Renderer.h"
#include "platform/Input.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Timers.h"
#include "platform/Window.h"

#include <algorithm>
#include <stdexcept>

namespace tarrowind {

namespace {

/// After a longer stall, animations go on from where they were instead of jumping to their ends.
constexpr double MAX_FRAME_SECONDS = 1;

DisplayEngine* currentDisplayEngine = nullptr;

TouchPhase touchPhaseOf(PointerInput::Phase phase)
{
    switch (phase) {
    case PointerInput::Phase::Began: return TouchPhase::Began;
    case PointerInput::Phase::Moved: return TouchPhase::Moved;
    case PointerInput::Phase::Ended: return TouchPhase::Ended;
    case PointerInput::Phase::Hover: break;
    }
    return TouchPhase::Hover;
}

} // namespace

DisplayEngine::DisplayEngine(Platform& platform, Size stageSize)
    : _platform(platform), _stage(make<Stage>(stageSize.width, stageSize.height)), _touches(*_stage),
      _overlay(make<Stage>(platform.device().screenWidth, platform.device().screenHeight)), _overlayTouches(*_overlay),
      _videoPlane(make<VideoPlane>()), _nativeLayer(make<Container>()), _drawsFrames(!platform.loop().isVirtual())
{
    _overlay->addChild(_videoPlane);
    _overlay->addChild(_nativeLayer);
    if (exists())
        throw std::logic_error("There is a display engine already");
    // The GL driver loads, and the renderer's shaders compile, while the start goes on; frames are drawn once the
    // window is open. One that cannot be opened ends the game.
    if (_drawsFrames) {
        platform.openWindow([this](Window& window) {
            _renderer = std::make_unique<Renderer>(window);
            _renderer->warmUp();
        });
    }

    platform.loop().frame.add(*this, &DisplayEngine::onFrame);
    platform.input().pointer.add(*this, &DisplayEngine::onPointer);
    platform.input().wheel.add(*this, [this](const WheelInput& input) {
        _stillFrames.wake();
        if (_isStarted)
            _touches.turnWheel(toStage(input.x, input.y), input.notches);
    });
    platform.input().text.add(*this, [this](const std::string&) { _stillFrames.wake(); });
    platform.input().key.add(*this, [this](Key) { _stillFrames.wake(); });
    currentDisplayEngine = this;
}

DisplayEngine::~DisplayEngine()
{
    // The renderer may still be in the making on the window's thread, and its GL objects go with the context here.
    if (_platform.hasWindow()) {
        try {
            _platform.window();
        } catch (const std::runtime_error&) {
            // Reported as the first frame found it.
        }
    }
    _platform.loop().turn([this] {
        _stage->removeChildren(true);
        _nativeLayer->removeChildren(true);
        _overlay->removeChildren(true);
    });
    _stage->dispose();
    _overlay->dispose();
    mainScheduler().purge();
    currentDisplayEngine = nullptr;
}

DisplayEngine& DisplayEngine::current()
{
    if (!exists())
        throw std::logic_error("There is no display engine");
    return *currentDisplayEngine;
}

bool DisplayEngine::exists()
{
    return currentDisplayEngine != nullptr;
}

void DisplayEngine::requestVideoPlanes(Callback<std::vector<VideoPlane*>> answer)
{
    callLater(*this, [this, has = _hasVideoPlane, answer = std::move(answer)] {
        answer(has ? std::vector<VideoPlane*>{_videoPlane.get()} : std::vector<VideoPlane*>{});
    });
}

void DisplayEngine::start()
{
    _isStarted = true;
    _stillFrames.wake();
    // A surface given back after a pause may have lost its picture.
    if (std::exchange(_isSuspended, false) && _hasRenderer)
        _renderer->forgetShown();
}

void DisplayEngine::stop(bool suspendRendering)
{
    _isStarted = false;
    _isSuspended = suspendRendering;
    _touches.cancelTouches();
    _overlayTouches.cancelTouches();
    _overlayTouchIds.clear();
}

Bitmap DisplayEngine::screenshot()
{
    _stage->layoutPass.dispatch();
    _overlay->layoutPass.dispatch();
    // Text finds its sharpest size on the second frame that shows it.
    renderer().record(*_stage, _overlay.get());
    renderer().render(*_stage, _overlay.get());
    return renderer().readPixels();
}

int DisplayEngine::drawCalls() const
{
    return _hasRenderer ? _renderer->drawCalls() : 0;
}

void DisplayEngine::onFrame(double seconds)
{
    // Each step is a turn of its own, so that an error in one does not freeze the picture.
    Loop& loop = _platform.loop();
    seconds = std::min(seconds, MAX_FRAME_SECONDS);
    if (_isStarted) {
        loop.turn([&] { _overlayTouches.advanceTime(seconds); });
        loop.turn([&] { _touches.advanceTime(seconds); });
        loop.turn([&] { mainScheduler().advanceTime(seconds); });
        loop.turn([&] { _stage->advanceTime(seconds); });
        loop.turn([&] { _overlay->advanceTime(seconds); });
    }
    if (_isSuspended)
        return;

    // Nothing is laid out or drawn while the window is still opening. The text shaper makes threads for each font
    // that it meets, and no thread can be made while the window's thread loads the GL driver, so the first text
    // would wait for the driver and hold up the start. The first frame of the open window lays out what is left.
    if (_drawsFrames && _platform.hasWindow() && !_platform.isWindowSettled())
        return;
    loop.turn([&] {
        _stage->layoutPass.dispatch();
        _overlay->layoutPass.dispatch();
    });
    if (!_drawsFrames)
        return;
    // A frame whose picture cannot have changed is not drawn again, and a picture that has held still for some
    // frames is recorded only now and then: a still screen costs next to nothing.
    if (!_stillFrames.isRecorded()) {
        renderer().passFrame();
        return;
    }
    const bool hasChanged = renderer().renderChanges(*_stage, _overlay.get());
    _stillFrames.recorded(hasChanged);
    if (hasChanged) {
        _platform.window().present();
        ++_framesShown;
    }
}

void DisplayEngine::onPointer(const PointerInput& input)
{
    _stillFrames.wake();
    if (!_isStarted)
        return;
    const TouchPhase phase = touchPhaseOf(input.phase);
    const Point onScreen{input.x, input.y};
    if (phase == TouchPhase::Began) {
        const DisplayObject* target = _overlay->hitTest(onScreen);
        if (target && target != _overlay.get())
            _overlayTouchIds.insert(input.id);
    }
    if (!_overlayTouchIds.contains(input.id)) {
        _touches.enqueue(input.id, phase, toStage(input.x, input.y));
        return;
    }
    _overlayTouches.enqueue(input.id, phase, onScreen);
    if (phase == TouchPhase::Ended)
        _overlayTouchIds.erase(input.id);
}

Point DisplayEngine::toStage(double screenX, double screenY) const
{
    const DeviceFacts& device = _platform.device();
    return {screenX * _stage->stageWidth() / device.screenWidth, screenY * _stage->stageHeight() / device.screenHeight};
}

Renderer& DisplayEngine::renderer()
{
    if (!_hasRenderer) {
        Window& window = _platform.window();
        if (!_renderer)
            _renderer = std::make_unique<Renderer>(window);
        window.redrawNeeded.add(*this, [this] {
            _renderer->forgetShown();
            _stillFrames.wake();
        });
        _hasRenderer = true;
    }
    return *_renderer;
}

} // namespace tarrowind
