#pragma once

#include "base/Object.h"
#include "engine/display/Stage.h"
#include "engine/display/StillFrames.h"
#include "engine/display/TouchProcessor.h"
#include "engine/render/Bitmap.h"

#include <memory>
#include <set>

namespace tarrowind {

class Platform;
class Renderer;
class VideoPlane;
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

    /// What is drawn over the stage, in screen pixels: the video plane, and above it the native layer, for
    /// controls that must show while the stage is hidden. A touch that begins on one of those controls
    /// stays with the overlay; every other goes to the stage.
    Stage& overlay() const { return *_overlay; }
    Container& nativeLayer() const { return *_nativeLayer; }

    /// Answers in a later turn with the planes that can show a video: the desktop has one.
    void requestVideoPlanes(Callback<std::vector<VideoPlane*>> answer);
    /// A device without a video plane answers with none.
    void setHasVideoPlane(bool has) { _hasVideoPlane = has; }

    bool isStarted() const { return _isStarted; }
    void start();
    /// Ends all touches and stops input and time. Drawing goes on unless it is suspended too.
    void stop(bool suspendRendering = false);

    void setDrawsFrames(bool draws) { _drawsFrames = draws; }

    /// Lays out and draws the stage as it is now, and returns the window's pixels.
    Bitmap screenshot();

    /// Of the frame or screenshot that was drawn last.
    int drawCalls() const;
    /// Frames that the window presented: one whose picture had not changed is not drawn.
    long framesShown() const { return _framesShown; }

private:
    void onFrame(double seconds);
    void onPointer(const PointerInput& input);
    Point toStage(double screenX, double screenY) const;
    Renderer& renderer();

    Platform& _platform;
    std::shared_ptr<Stage> _stage;
    TouchProcessor _touches;
    std::shared_ptr<Stage> _overlay;
    TouchProcessor _overlayTouches;
    std::shared_ptr<VideoPlane> _videoPlane;
    std::shared_ptr<Container> _nativeLayer;
    std::set<int> _overlayTouchIds;
    bool _hasVideoPlane = true;
    /// Made on the window's thread as it opens, or when first needed; used once `_hasRenderer`.
    std::unique_ptr<Renderer> _renderer;
    bool _hasRenderer = false;
    bool _isStarted = true;
    bool _isSuspended = false;
    bool _drawsFrames;
    StillFrames _stillFrames;
    long _framesShown = 0;
};

} // namespace tarrowind
