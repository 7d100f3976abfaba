#pragma once

#include "base/Signal.h"
#include "platform/Input.h"
#include "platform/Loop.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

struct SDL_Window;
union SDL_Event;

namespace tarrowind {

class Lifecycle;

/// The device's screen, with an OpenGL ES 3.0 context. Closing it quits the loop. It opens on a thread of its own,
/// as making the context loads and links the GL driver, which takes a tenth of a second that the start can use;
/// nothing else may use the display meanwhile. `awaitOpen` makes the context current on the loop's thread.
///
/// A window that is not open in `OPENING_BOUND`, once `isSettled` or `awaitOpen` is asked, ends the program with a
/// line that says what the opening waits for: a player would otherwise look at a black screen for ever.
class Window final : private EventSource {
public:
    static constexpr std::chrono::milliseconds OPENING_BOUND{15'000};

    /// Pixels of the default framebuffer, from its top left corner.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// What is made on the opening thread with the context current, once the window is open.
    using Preparation = std::function<void(Window&)>;

    /// Begins opening the window; the settings must outlive it.
    Window(const Settings& settings, Loop& loop, Input& input, Lifecycle& lifecycle, Preparation prepare = nullptr,
           std::chrono::milliseconds openingBound = OPENING_BOUND);
    ~Window();

    /// Whether `awaitOpen` returns at once: the window is open, or could not be opened.
    bool isSettled() const;
    /// Waits until the window is open and makes its context current here, or throws `std::runtime_error`, each
    /// time it is called, once it could not be opened; that also quits the loop, as nobody could see the game.
    Window& awaitOpen();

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
    /// Marks what the opening thread does next, for the line of `giveUp`.
    void beginStep(const char* step) { _openingStep = step; }
    /// The opening thread is held inside the display library, which keeps its locks meanwhile: nothing of the
    /// display can be closed, and so the program cannot be wound down.
    [[noreturn]] void giveUp() const;
    void close();

    int _screenWidth;
    int _screenHeight;
    Loop& _loop;
    Input& _input;
    Lifecycle& _lifecycle;
    bool _isVirtual;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _mouseDown = false;
    std::chrono::milliseconds _openingBound;
    std::chrono::steady_clock::time_point _openingDeadline;
    std::atomic<const char*> _openingStep;
    std::mutex _settling;
    std::condition_variable _settled;
    std::thread _opening;
    std::atomic<bool> _isSettled = false;
    std::exception_ptr _openingError;
    bool _isCurrent = false;
};

} // namespace tarrowind
