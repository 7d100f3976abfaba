/*
 * Builds the client in two stages and takes it down again. The constructor makes what the rest
 * stands on (error handler, singletons, display, context) and leaves the root view to a deferred
 * call. That call adds the view, fills the context with models, services and the shell's and
 * features' rows, and last dispatches the event that starts the game.
 */
#include "game/application/Game.h"

#include "engine/context/Context.h"
#include "engine/context/EventBus.h"
#include "engine/context/Injector.h"
#include "engine/context/MediatorMap.h"
#include "engine/display/DisplayEngine.h"
#include "game/application/configuration/Configuration.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/events/AppInitEvent.h"
#include "game/rpc/RequestManager.h"
#include "game/shell/FeatureRegistry.h"
#include "game/shell/MenuEntrySteps.h"
#include "game/shell/MenuMap.h"
#include "game/shell/MenuScreens.h"
#include "game/shell/Scenes.h"
#include "game/shell/SessionSteps.h"
#include "game/shell/ViewLayer.h"
#include "game/transfer/BackgroundTransfer.h"
#include "game/ui/popups/CustomPopUpManager.h"
#include "game/ui/popups/RpcPopupPresenter.h"
#include "game/utils/DeviceHelper.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Timers.h"
#include "platform/kits/PhoneKits.h"

#include <fmt/format.h>

namespace tarrowind {

// The members are initialised in the order in which the header declares them, and that order
// matters: DeviceHelper::gameWidth() and gameHeight() are read for the display after the
// CoreSingletons constructor has passed the screen size to DeviceHelper::init().
Game::Game(Platform& platform)
    : _errorHandler(platform.loop()), _screenSize(fullScreenSize(platform)),
      _singletons(_screenSize.width, _screenSize.height),
      _display(std::make_unique<DisplayEngine>(platform, Size{DeviceHelper::gameWidth(), DeviceHelper::gameHeight()})),
      _context(make<Context>())
{
    PopUpManager::install(make<CustomPopUpManager>());
    RequestManager::instance().setPopups(std::make_unique<RpcPopupPresenter>());
    // Until this call has run, _rootView is null, so rootView() must not be used straight after
    // construction.
    callLater(static_cast<Owner&>(*this), [this] {
        _rootView = _display->stage().addChild(make<ViewLayer>());
        onRootCreated();
    });
}

Game::~Game()
{
    // The context goes first, so that nothing answers the views as they close.
    end();
    _context->dispose();
    PopUpManager::install(nullptr);
    // The singletons and the error handler are members, destroyed only after this body, so they
    // are still there while the views, the display and the context go.
    _rootView = nullptr;
    _display = nullptr;
    _context = nullptr;
}

Size Game::fullScreenSize(Platform& platform)
{
    const auto& immersive = *platform.kits().immersive;
    const bool isImmersive = immersive.isSupported();
    Debug::log(isImmersive ? "Immersive mode supported" : "Immersive mode not supported");

    // Each side falls back by itself: an immersive width of 0 with a screen width of 1080 gives
    // 1080, while an immersive height of 2400 is taken as it is.
    const auto side = [&](int immersiveSide, int screenSide) -> double {
        return isImmersive && immersiveSide >= 1 ? immersiveSide : screenSide;
    };
    return {side(immersive.fullScreenWidth(), platform.device().screenWidth),
            side(immersive.fullScreenHeight(), platform.device().screenHeight)};
}

void Game::onRootCreated()
{
    Models::configure(_context->injector());
    Singletons::configure(_context->injector());
    Services::configure(_context->injector());
    // The registry is a local of this method, so a row that keeps a callback for later must not
    // hold a reference to the registry itself.
    FeatureRegistry registry{
        .injector = _context->injector(),
        .commands = _context->commandMap(),
        .mediators = _context->mediatorMap(),
        .scenes = Scenes::instance(),
        .menuScreens = MenuScreens::instance(),
        .menuEntry = MenuEntrySteps::instance(),
        .menuScene = MenuSceneParts::instance(),
        .session = SessionSteps::instance(),
    };
    Shell::configure(registry);
    Features::configure(registry);
    _context->mediatorMap().watch(_display->stage());

    auto& transfer = BackgroundTransfer::instance();
    transfer.addEventListener(BTDebugEvent::TYPE, static_cast<Owner&>(*this),
                              [](const BTDebugEvent& event) { Debug::log("BTRANSFER: " + event.message); });
    transfer.addEventListener(BTErrorEvent::TYPE, static_cast<Owner&>(*this),
                              [](const BTErrorEvent& event) { Debug::logError("BTRANSFER: " + event.message); });

    Debug::logWarning(fmt::format("Is production build: {}", Constants::isProductionBuild()));
    // Stays last: the commands that answer this event are mapped by the steps above, and an event
    // dispatched before them would find nobody to start the game.
    _context->eventBus().dispatchEvent(AppInitEvent(AppInitEvent::INIT_COMPLETE));
}

} // namespace tarrowind
