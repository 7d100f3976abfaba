#pragma once

#include "base/Signal.h"
#include "platform/Input.h"
#include "platform/Loop.h"

struct SDL_Window;
union SDL_Event;

namespace tarrowind {

class Lifecycle;

/// The device's screen, with a current OpenGL ES 3.0 context. Closing it quits the loop.
class Window final : private EventSource {
public:
    /// Pixels of the default framebuffer, from its top left corner.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    Window(const Settings& settings, Loop& loop, Input& input, Lifecycle& lifecycle);
    ~Window();

    /// The window was resized or uncovered: even an unchanged picture must be drawn again.
    Signal<> redrawNeeded;

    Area framebuffer() const;
    /// Where to draw: the largest centred area with the screen's proportions.
    Area viewport() const;
    /// Shows what was drawn.
    void present();

private:
    bool poll() override;
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    PointerInput pointerAt(int id, PointerInput::Phase phase, double windowX, double windowY) const;
    void handleWheel(const SDL_Event& event);
    void open(const Settings& settings);
    void close();

    int _screenWidth;
    int _screenHeight;
    Loop& _loop;
    Input& _input;
    Lifecycle& _lifecycle;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _mouseDown = false;
};

} // namespace tarrowind
