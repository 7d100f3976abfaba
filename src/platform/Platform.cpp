#include "platform/Platform.h"

#include "base/Object.h"
#include "base/Random.h"
#include "platform/AddressOpener.h"
#include "platform/Input.h"
#include "platform/Lifecycle.h"
#include "platform/Loop.h"
#include "platform/SecureStore.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "platform/Window.h"
#include "platform/Workers.h"
#include "platform/kits/PhoneKits.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Network.h"
#include "platform/sound/SoundOutput.h"

#include <malloc.h>

#include <optional>
#include <stdexcept>

namespace tarrowind {

namespace {

constexpr int OWN_PAGES_FROM_BYTES = 1 << 20;

Platform* currentPlatform = nullptr;

template <class T, class... Args>
T& madeOnce(std::optional<T>& service, Args&&... args)
{
    return service ? *service : service.emplace(std::forward<Args>(args)...);
}

} // namespace

/// Each may use those above it.
struct Platform::Services {
    const Settings settings;
    Loop loop{settings};
    Random random{settings.seed};
    Lifecycle lifecycle{loop};
    Input input{loop};
    AddressOpener addressOpener{loop, settings.timeMode == TimeMode::Real};
    PhoneKits kits;
    std::optional<Storage> storage;
    std::optional<SecureStore> secureStore;
    std::optional<Window> window;
    std::optional<Workers> workers;
    std::optional<Network> network;
    std::optional<HttpClient> http;
    std::optional<SoundOutput> sound;
};

Platform::Platform() : Platform(Settings{}) {}

Platform::Platform(const Settings& settings) : _services(new Services{.settings = settings})
{
    if (currentPlatform)
        throw std::logic_error("There is a platform already");
    currentPlatform = this;
    // A decoded picture of a megabyte or more gets pages of its own, which go back to the system once it is on
    // the GPU. The allocator would otherwise raise this bound as large blocks are freed, and keep every freed
    // picture in its heap: tens of megabytes, for as long as the game runs.
    mallopt(M_MMAP_THRESHOLD, OWN_PAGES_FROM_BYTES);
}

Platform::~Platform()
{
    // Released objects may still need the GL context, and these services release more.
    freeReleased();
    _services->sound.reset();
    _services->http.reset();
    _services->workers.reset();
    freeReleased();
    currentPlatform = nullptr;
}

Platform& Platform::current()
{
    if (!currentPlatform)
        throw std::logic_error("There is no platform");
    return *currentPlatform;
}

bool Platform::exists()
{
    return currentPlatform != nullptr;
}

void Platform::returnFreedMemory()
{
    // Each thread that allocates has an arena of its own, and an arena gives back only what lies at its top: the
    // decoders' freed buffers and a pack's small textures would otherwise stay in the process among what is held.
    malloc_trim(0);
}

const Settings& Platform::settings() const
{
    return _services->settings;
}

const DeviceFacts& Platform::device() const
{
    return settings().device;
}

const ApplicationDescriptor& Platform::application() const
{
    return settings().application;
}

Loop& Platform::loop()
{
    return _services->loop;
}

Workers& Platform::workers()
{
    return madeOnce(_services->workers, loop());
}

Random& Platform::random()
{
    return _services->random;
}

Lifecycle& Platform::lifecycle()
{
    return _services->lifecycle;
}

Input& Platform::input()
{
    return _services->input;
}

void Platform::openWindow(std::function<void(Window&)> prepare)
{
    // Before the window's thread begins loading the GL driver, during which no thread could be made.
    if (!_services->window) {
        workers().startAllThreads();
        network().startThread();
        http().startThread();
    }
    madeOnce(_services->window, settings(), loop(), input(), lifecycle(), std::move(prepare));
}

bool Platform::isWindowSettled() const
{
    return _services->window && _services->window->isSettled();
}

Window& Platform::window()
{
    return madeOnce(_services->window, settings(), loop(), input(), lifecycle()).awaitOpen();
}

bool Platform::hasWindow() const
{
    return _services->window.has_value();
}

Storage& Platform::storage()
{
    return madeOnce(_services->storage, settings());
}

SecureStore& Platform::secureStore()
{
    return madeOnce(_services->secureStore, storage().dataDirectory() / "secure");
}

Network& Platform::network()
{
    return madeOnce(_services->network, loop());
}

HttpClient& Platform::http()
{
    return madeOnce(_services->http, loop(), network(), std::chrono::seconds(settings().slowTransferSeconds));
}

SoundOutput& Platform::sound()
{
    return madeOnce(_services->sound, loop(), workers());
}

AddressOpener& Platform::addressOpener()
{
    return _services->addressOpener;
}

PhoneKits& Platform::kits()
{
    return _services->kits;
}

} // namespace tarrowind
