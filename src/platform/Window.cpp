/*
 * Opens an SDL window with an OpenGL ES 3.0 context on a thread of its own, hands the context over
 * to the loop's thread, and then turns SDL's events into the game's input. The opening thread
 * fills in `_window`, `_context` and `_openingError`; `awaitOpen` joins it before reading them.
 * Only then does the window become an event source, unless the loop is virtual, and `poll` passes
 * each event to its handler. Pointer positions go through `viewport`, so that input and drawing
 * agree on where the screen lies.
 */
#include "platform/Window.h"

#include "base/Numbers.h"
#include "base/Unicode.h"
#include "platform/Lifecycle.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <utility>

namespace tarrowind {

namespace {

// Fingers are numbered from 1 in `handleFinger`, so the mouse never shares a number with one.
constexpr int MOUSE_FINGER = 0;

constexpr std::pair<SDL_Keycode, Key> EDITING_KEYS[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},       {SDLK_TAB, Key::Tab},
};

[[noreturn]] void throwWindowError(const std::string& problem)
{
    throw std::runtime_error(problem + ": " + SDL_GetError());
}

/// Without a display SDL falls back on a driver that shows nothing, which nobody can play.
bool isUnaskedOffscreen()
{
    // Called once the video subsystem has started, so there is a driver to name. A driver asked
    // for through the hint is accepted, as `open` does for a virtual loop.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace

Window::Window(const Settings& settings, Loop& loop, Input& input, Lifecycle& lifecycle, Preparation prepare,
               std::chrono::milliseconds openingBound)
    : _screenWidth(settings.device.screenWidth), _screenHeight(settings.device.screenHeight), _loop(loop),
      _input(input), _lifecycle(lifecycle), _isVirtual(loop.isVirtual()), _openingBound(openingBound),
      _openingDeadline(std::chrono::steady_clock::now() + openingBound), _openingStep("the start of its thread")
{
    // Started in the body, when all members have been initialized, including those declared after
    // `_opening`. The settings are captured by reference and read on the new thread.
    _opening = std::thread([this, &settings, prepare = std::move(prepare)] {
        try {
            open(settings);
            if (prepare) {
                beginStep("what is made with its OpenGL ES 3.0 context on its thread");
                prepare(*this);
            }
            // Made current on the loop's thread as it is first used; a context is current on one thread at a time.
            if (SDL_GL_MakeCurrent(_window, nullptr) != 0)
                throwWindowError("Cannot hand the OpenGL ES 3.0 context over");
        } catch (...) {
            // An exception that left the thread's function would end the program; `awaitOpen`
            // throws this one on the caller's thread instead.
            _openingError = std::current_exception();
        }
        // SDL keeps the current context and the last error for each thread, and frees them only when asked.
        SDL_TLSCleanup();
        // Set under the mutex, so that the change cannot fall between a waiter's check and its
        // sleep, which would lose the notification.
        const std::lock_guard lock(_settling);
        _isSettled = true;
        _settled.notify_all();
    });
}

bool Window::isSettled() const
{
    // The deadline counts only while the opening is unsettled: a window that opened late, but
    // before anyone asked, is accepted.
    if (!_isSettled && std::chrono::steady_clock::now() >= _openingDeadline)
        giveUp();
    return _isSettled;
}

void Window::giveUp() const
{
    std::cerr << "tarrowind: The window has not opened in " << numberText(_openingBound.count() / 1000.0)
              << " s; it still waits for " << _openingStep.load() << '\n';
    // Ends without running destructors, since `~Window` would join the very thread that is stuck.
    std::_Exit(EXIT_FAILURE);
}

Window::~Window()
{
    // When `awaitOpen` was never called, the thread may still be using the window that `close`
    // destroys.
    if (_opening.joinable())
        _opening.join();
    _loop.removeSource(*this);
    close();
}

Window& Window::awaitOpen()
{
    if (_isCurrent)
        return *this;
    // True until the first join. Later calls after a failure skip the wait and go straight to the
    // stored error.
    if (_opening.joinable()) {
        std::unique_lock lock(_settling);
        if (!_settled.wait_until(lock, _openingDeadline, [this] { return _isSettled.load(); }))
            giveUp();
        lock.unlock();
        _opening.join();
    }
    // A failure here is stored like one of the opening thread, so both take the path below. Once
    // an error is stored, the context is not tried again, as `close` has already cleared it.
    if (!_openingError && SDL_GL_MakeCurrent(_window, _context) != 0) {
        try {
            throwWindowError("Cannot use the OpenGL ES 3.0 context");
        } catch (...) {
            _openingError = std::current_exception();
        }
    }
    if (_openingError) {
        close();
        _loop.quit();
        std::rethrow_exception(_openingError);
    }
    // A virtual loop does not wait for the display's refresh; otherwise each swap is synchronized
    // with it.
    SDL_GL_SetSwapInterval(_isVirtual ? 0 : 1);
    _isCurrent = true;
    // A test sends its input itself.
    if (!_isVirtual)
        _loop.addSource(*this);
    return *this;
}

void Window::open(const Settings& settings)
{
    // The driver hint must be set before the video subsystem starts, which is when SDL chooses its
    // driver.
    if (_isVirtual)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, _isVirtual ? "1" : "0");
    // Otherwise a touch would also arrive as mouse events, and be sent by both `handleFinger` and
    // `handleMouse`.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A battle on auto-play runs for minutes without a touch.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    beginStep("the display, whose start also asks the desktop's session bus for input methods and the screensaver");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throwWindowError("Cannot use the display");
    if (isUnaskedOffscreen())
        throw std::runtime_error("There is no display: start the game from a desktop session");

    // These must be set before the window is created, as its pixel format is chosen from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    beginStep("a window with OpenGL ES 3.0");

    _window = SDL_CreateWindow(settings.application.name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               _screenWidth, _screenHeight,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window)
        throwWindowError("Cannot open a window with OpenGL ES 3.0");
    beginStep("its OpenGL ES 3.0 context, which loads the GL driver");
    _context = SDL_GL_CreateContext(_window);
    if (!_context)
        throwWindowError("Cannot get an OpenGL ES 3.0 context");
    SDL_GL_SetSwapInterval(_loop.isVirtual() ? 0 : 1);
}

void Window::close()
{
    // The pointers are cleared as they are freed, because `close` runs a second time in the
    // destructor after a failed `awaitOpen`. The context goes before its window.
    if (_context)
        SDL_GL_DeleteContext(std::exchange(_context, nullptr));
    if (_window)
        SDL_DestroyWindow(std::exchange(_window, nullptr));
    SDL_Quit();
}

Window::Area Window::framebuffer() const
{
    Area area;
    SDL_GL_GetDrawableSize(_window, &area.width, &area.height);
    return area;
}

Window::Area Window::viewport() const
{
    const Area whole = framebuffer();
    // The smaller scale makes both sides fit. A 960 by 640 screen in a 1920 by 1080 framebuffer
    // has the scales 2 and 1.6875, so it is drawn 1620 by 1080 at x 150, y 0.
    const double scale = std::min(1.0 * whole.width / _screenWidth, 1.0 * whole.height / _screenHeight);
    // At least one pixel, even for an empty framebuffer, because `pointerAt` divides by these
    // sizes.
    const int width = std::max(1, toInt(roundHalfUp(_screenWidth * scale)));
    const int height = std::max(1, toInt(roundHalfUp(_screenHeight * scale)));
    return {.x = (whole.width - width) / 2, .y = (whole.height - height) / 2, .width = width, .height = height};
}

void Window::present()
{
    SDL_GL_SwapWindow(_window);
}

bool Window::poll()
{
    // Text input is switched only when the wish and SDL's state differ, so a change takes effect
    // at the next poll.
    if (_input.isTextWanted() && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!_input.isTextWanted() && SDL_IsTextInputActive())
        SDL_StopTextInput();

    bool handledAny = false;
    // The flag is set in the loop's step, and so only after an event has been handled.
    for (SDL_Event event; SDL_PollEvent(&event); handledAny = true)
        handle(event);
    return handledAny;
}

void Window::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: return _loop.quit();
    case SDL_WINDOWEVENT: return handleWindowEvent(event);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handleMouse(event);
    case SDL_MOUSEWHEEL: return handleWheel(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return handleFinger(event);
    case SDL_KEYDOWN: return handleKey(event);
    case SDL_TEXTINPUT: return _input.sendText(toValidUtf8(event.text.text));
    default: return;
    }
}

void Window::handleWindowEvent(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return _lifecycle.setActive(false);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return _lifecycle.setActive(true);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return _loop.turn([this] { redrawNeeded.dispatch(); });
    default: return;
    }
}

void Window::handleMouse(const SDL_Event& event)
{
    using Phase = PointerInput::Phase;
    if (event.type == SDL_MOUSEMOTION) {
        const Phase phase = _mouseDown ? Phase::Moved : Phase::Hover;
        _input.sendPointer(pointerAt(MOUSE_FINGER, phase, event.motion.x, event.motion.y));
        return;
    }

    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    // The button is tested first, so other buttons leave `_mouseDown` alone. The exchange drops a
    // repeated press or release: an `Ended` is sent only after a `Began`.
    if (event.button.button == SDL_BUTTON_LEFT && std::exchange(_mouseDown, isDown) != isDown) {
        const Phase phase = isDown ? Phase::Began : Phase::Ended;
        _input.sendPointer(pointerAt(MOUSE_FINGER, phase, event.button.x, event.button.y));
    }
}

void Window::handleWheel(const SDL_Event& event)
{
    // Only the converted position is used; the finger number and phase are dropped.
    const PointerInput mouse = pointerAt(MOUSE_FINGER, {}, event.wheel.mouseX, event.wheel.mouseY);
    _input.sendWheel({.x = mouse.x, .y = mouse.y, .notches = event.wheel.preciseY});
}

void Window::handleFinger(const SDL_Event& event)
{
    using Phase = PointerInput::Phase;
    constexpr std::uint64_t FINGER_IDS = 1 << 30;

    Phase phase = Phase::Moved;
    if (event.type != SDL_FINGERMOTION)
        phase = event.type == SDL_FINGERDOWN ? Phase::Began : Phase::Ended;
    // The cast to unsigned comes before the remainder, so a negative id cannot give a negative
    // number. The result lies between 1 and 2^30, which fits an `int`: an id of -1 becomes 2^30.
    const int id = MOUSE_FINGER + 1 + static_cast<int>(static_cast<std::uint64_t>(event.tfinger.fingerId) % FINGER_IDS);

    // SDL gives finger positions as fractions of the window, while `pointerAt` expects window
    // units.
    Area window;
    SDL_GetWindowSize(_window, &window.width, &window.height);
    _input.sendPointer(
        pointerAt(id, phase, double{event.tfinger.x} * window.width, double{event.tfinger.y} * window.height));
}

void Window::handleKey(const SDL_Event& event)
{
    const SDL_Keysym& pressed = event.key.keysym;
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL) && _input.isTextWanted()) {
        // SDL allocates the text, so `SDL_free` must release it, even when it is empty and nothing
        // is sent.
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted && *pasted)
            _input.sendText(toValidUtf8(pasted.get()));
    }
    // Repeats of a held key are not filtered out, so holding Backspace sends it again and again.
    for (const auto& [code, key] : EDITING_KEYS) {
        if (code == pressed.sym)
            _input.sendKey(key);
    }
}

PointerInput Window::pointerAt(int id, PointerInput::Phase phase, double windowX, double windowY) const
{
    // On a dense display the window is measured in larger units than its framebuffer.
    int windowWidth = 1;
    SDL_GetWindowSize(_window, &windowWidth, nullptr);
    // With the framebuffer of 1920 by 1080, its 960 by 640 screen and a window 960 units wide, the
    // density is 2. A `windowX` of 480 is then pixel 960, less the border of 150 is 810, and 810 *
    // 960 / 1620 gives 480, the screen's middle. Points on the border are not clamped: `windowX` 0
    // gives about -89.
    const double density = 1.0 * framebuffer().width / std::max(1, windowWidth);

    const Area screen = viewport();
    return {.id = id,
            .phase = phase,
            .x = (windowX * density - screen.x) * _screenWidth / screen.width,
            .y = (windowY * density - screen.y) * _screenHeight / screen.height};
}

} // namespace tarrowind
