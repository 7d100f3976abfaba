/*
 * Records a stage, and an overlay that has children, into a list of quads and hands it to the GPU.
 * Two lists take turns: one is filled while the other keeps what the window shows, so an unchanged
 * frame can be skipped and a small change drawn alone. `_hasShown` tells whether there is a
 * picture to compare with, and `_isKept` whether the driver's kept frame holds it.
 */
#include "engine/render/Renderer.h"

#include "engine/display/Stage.h"
#include "engine/render/Painter.h"
#include "engine/render/TexturePage.h"
#include "platform/Window.h"

namespace tarrowind {

namespace {

/// Of a frame's 16.7, for pictures that are not drawn yet.
constexpr double UPLOAD_MILLISECONDS = 2;

} // namespace

void Renderer::render(Stage& stage, Stage* overlay)
{
    record(stage, overlay);
    submit();
    // A picture drawn for reading is not one shown.
    _hasShown = false;
}

bool Renderer::renderChanges(Stage& stage, Stage* overlay)
{
    record(stage, overlay);
    if (_hasShown && _list == _shown)
        return false;
    const Window::Area framebuffer = _window.framebuffer();
    const PixelBox window = PixelBox::of({0, 0, double(framebuffer.width), double(framebuffer.height)});
    // Without a shown picture to compare with, the whole window counts as changed.
    const PixelBox changed = _hasShown ? _list.changesFrom(_shown, window) : window;
    if (changed.intersection(window).isEmpty()) {
        // Lists batched otherwise may still give the same picture.
        std::swap(_list, _shown);
        return false;
    }
    _isKept = _gpu.drawFrame(_list, framebuffer.width, framebuffer.height, changed, _isKept);
    _drawCalls = _gpu.drawCalls();
    std::swap(_list, _shown);
    _hasShown = true;
    return true;
}

void Renderer::record(Stage& stage, Stage* overlay)
{
    if (!_takesBands)
        _takesBands.emplace();
    const Window::Area viewport = _window.viewport();
    const Rect area{double(viewport.x), double(viewport.y), double(viewport.width), double(viewport.height)};
    // A viewport 1600 pixels wide and a stage of 800 points give 2 pixels a point, moved by the
    // viewport's corner.
    const Matrix view{area.width / stage.stageWidth(), 0, 0, area.height / stage.stageHeight(), area.x, area.y};

    _gpu.beginFrame();
    _list.clear();
    Painter(_gpu, _filters, _list, view, PixelBox::of(area)).drawObject(stage);
    if (overlay && overlay->numChildren() > 0) {
        const Matrix screen{area.width / overlay->stageWidth(),   0,      0,
                            area.height / overlay->stageHeight(), area.x, area.y};
        Painter(_gpu, _filters, _list, screen, PixelBox::of(area)).drawObject(*overlay);
    }
    // Only after both walks, or filtered pictures that the overlay alone uses would seem unused.
    _filters.dropUnused();
    TexturePage::uploadWaiting(_gpu, UPLOAD_MILLISECONDS);
}

void Renderer::passFrame()
{
    _gpu.passFrame();
    if (TexturePage::numWaiting() > 0)
        TexturePage::uploadWaiting(_gpu, UPLOAD_MILLISECONDS);
}

void Renderer::submit()
{
    const Window::Area framebuffer = _window.framebuffer();
    _gpu.drawToWindow(_list, framebuffer.width, framebuffer.height);
    _drawCalls = _gpu.drawCalls();
    // This picture went straight to the window, so `readPixels` must not look for it in the kept
    // frame.
    _isKept = false;
}

void Renderer::warmUp()
{
    const Window::Area framebuffer = _window.framebuffer();
    _gpu.warmUp(framebuffer.width, framebuffer.height);
}

Bitmap Renderer::readPixels() const
{
    const Window::Area viewport = _window.viewport();
    if (_isKept)
        return _gpu.readFrame(viewport.x, viewport.y, viewport.width, viewport.height);
    return _gpu.readWindow(viewport.x, viewport.y, viewport.width, viewport.height, _window.framebuffer().height);
}

} // namespace tarrowind
