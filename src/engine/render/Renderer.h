#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/FilterCache.h"
#include "engine/render/Gpu.h"
#include "engine/render/TexturePage.h"

#include <optional>

namespace tarrowind {

class Stage;
class Window;

/// Draws a stage, scaled to fill a window's viewport. The window must outlive it.
class Renderer {
public:
    explicit Renderer(Window& window) : _window(window) {}

    /// Both of the steps below.
    void render(Stage& stage, Stage* overlay = nullptr);
    /// Records, but hands the batches to the driver only if they differ from those shown last: equal lists give
    /// the same picture. Where they differ in a small part of the window alone, the driver draws that part again
    /// over the last frame, which it keeps while such changes come. False when the picture shown still holds, and
    /// the window need not present.
    bool renderChanges(Stage& stage, Stage* overlay = nullptr);
    /// The window lost its picture: the next frame is drawn, and whole, whatever it holds.
    void forgetShown()
    {
        _hasShown = false;
        _isKept = false;
    }
    /// Walks the tree and batches its quads; then the overlay's, which is in the viewport's pixels.
    void record(Stage& stage, Stage* overlay = nullptr);
    /// Hands them to the driver, which draws them whole into the window.
    void submit();
    /// For a frame that records nothing, as most of a still picture's: counts it, and goes on uploading what waits
    /// for the frames before it is drawn.
    void passFrame();
    /// Has the driver compile the shaders that a start draws with, into the window, which the first frame then
    /// clears: it does so on the first draw that uses them, for tens of milliseconds each.
    void warmUp();

    /// The viewport as it was drawn last: from the kept frame if it was drawn there, or else from the window, whoever
    /// drew into it, before the window presents it.
    Bitmap readPixels() const;

    /// Of the last picture handed to the driver, filter passes included.
    int drawCalls() const { return _drawCalls; }

private:
    Window& _window;
    /// From the first frame recorded: one made beforehand, as the window opens, takes no bands yet.
    std::optional<TexturePage::BandTaker> _takesBands;
    Gpu _gpu;
    FilterCache _filters;
    DrawList _list;
    /// What the window shows, when `_hasShown`.
    DrawList _shown;
    bool _hasShown = false;
    /// The driver's kept frame holds the picture of `_shown`, or of `_list` right after a frame; else only the
    /// window does.
    bool _isKept = false;
    int _drawCalls = 0;
};

} // namespace tarrowind
