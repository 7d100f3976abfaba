#pragma once

#include <functional>
#include <memory>

namespace tarrowind {

struct ApplicationDescriptor;
struct DeviceFacts;
struct Settings;
struct PhoneKits;
class AddressOpener;
class HttpClient;
class Input;
class Lifecycle;
class Loop;
class Network;
class Random;
class SecureStore;
class SoundOutput;
class Storage;
class Window;
class Workers;

/// The device that the game runs on. There is one at a time, and each service is made when it is
/// first asked for, so `Platform platform;` costs a test next to nothing.
class Platform {
public:
    /// Virtual time, a fixed seed and a temporary data directory.
    Platform();
    explicit Platform(const Settings& settings);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    ~Platform();

    /// Throws `std::logic_error` when there is none.
    static Platform& current();
    static bool exists();
    /// Hands the pages of memory that has been freed back to the system. Worth its millisecond after much has been
    /// freed at once, as when a load ends.
    static void returnFreedMemory();

    const Settings& settings() const;
    const DeviceFacts& device() const;
    const ApplicationDescriptor& application() const;

    Loop& loop();
    Workers& workers();
    Random& random();
    Lifecycle& lifecycle();
    Input& input();
    /// Begins opening the window, if that has not begun, without waiting for it; `prepare` then runs on the opening
    /// thread with the GL context current there.
    void openWindow(std::function<void(Window&)> prepare = nullptr);
    /// Whether `window()` would return at once.
    bool isWindowSettled() const;
    /// Opens the window if need be, waits for it and makes its GL context current, or throws `std::runtime_error`.
    Window& window();
    bool hasWindow() const;
    Storage& storage();
    SecureStore& secureStore();
    Network& network();
    HttpClient& http();
    SoundOutput& sound();
    AddressOpener& addressOpener();
    PhoneKits& kits();

private:
    struct Services;

    std::unique_ptr<Services> _services;
};

} // namespace tarrowind
