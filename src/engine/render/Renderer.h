#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/FilterCache.h"
#include "engine/render/Gpu.h"

namespace tarrowind {

class Stage;
class Window;

/// Draws a stage, scaled to fill a window's viewport. The window must outlive it.
class Renderer {
public:
    explicit Renderer(Window& window) : _window(window) {}

    /// Both of the steps below.
    void render(Stage& stage, Stage* overlay = nullptr);
    /// Walks the tree and batches its quads; then the overlay's, which is in the viewport's pixels.
    void record(Stage& stage, Stage* overlay = nullptr);
    /// Hands them to the driver.
    void submit();

    /// The viewport as it was drawn; to be read before the window presents it.
    Bitmap readPixels() const;

    /// Of the last frame, filter passes included.
    int drawCalls() const { return _gpu.drawCalls(); }

private:
    Window& _window;
    Gpu _gpu;
    FilterCache _filters;
    DrawList _list;
};

} // namespace tarrowind
