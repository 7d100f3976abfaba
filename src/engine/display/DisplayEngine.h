#pragma once

#include "base/Object.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchProcessor.h"
#include "engine/render/Bitmap.h"

#include <memory>

namespace tarrowind {

class Platform;
class Renderer;
struct PointerInput;

/// Runs a stage on the platform. A frame is: touches, the main scheduler, `enterFrame()`, the layout pass,
/// drawing. There is one at a time, and it must go before its platform does.
class DisplayEngine final : public Owner {
public:
    /// It starts at once. On virtual time it opens no window and draws nothing until it is asked to.
    DisplayEngine(Platform& platform, Size stageSize);
    /// Removes and disposes all that is on the stage.
    ~DisplayEngine();

    /// Throws `std::logic_error` when there is none.
    static DisplayEngine& current();
    static bool exists();

    Stage& stage() const { return *_stage; }
    TouchProcessor& touches() { return _touches; }

    bool isStarted() const { return _isStarted; }
    void start();
    /// Ends all touches and stops input and time. Drawing goes on unless it is suspended too.
    void stop(bool suspendRendering = false);

    void setDrawsFrames(bool draws) { _drawsFrames = draws; }

    /// Lays out and draws the stage as it is now, and returns the window's pixels.
    Bitmap screenshot();

    /// Of the frame or screenshot that was drawn last.
    int drawCalls() const;

private:
    void onFrame(double seconds);
    void onPointer(const PointerInput& input);
    Point toStage(double screenX, double screenY) const;
    Renderer& renderer();

    Platform& _platform;
    std::shared_ptr<Stage> _stage;
    TouchProcessor _touches;
    std::unique_ptr<Renderer> _renderer;
    bool _isStarted = true;
    bool _isSuspended = false;
    bool _drawsFrames;
};

} // namespace tarrowind
