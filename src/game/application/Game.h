#pragma once

#include "base/Owner.h"
#include "engine/display/Geometry.h"
#include "game/application/CoreSingletons.h"
#include "game/application/UncaughtErrorHandler.h"

namespace tarrowind {

class Context;
class DisplayEngine;
class Platform;
class ViewLayer;

/// The whole client. Make one on a platform and run the platform's loop; it starts in the first turn.
class Game : private Owner {
public:
    explicit Game(Platform& platform);
    ~Game();

    Context& context() const { return *_context; }
    ViewLayer& rootView() const { return *_rootView; }

private:
    static Size fullScreenSize(Platform& platform);
    void onRootCreated();

    UncaughtErrorHandler _errorHandler;
    Size _screenSize;
    CoreSingletons _singletons;
    std::unique_ptr<DisplayEngine> _display;
    std::shared_ptr<ViewLayer> _rootView;
    std::shared_ptr<Context> _context;
};

} // namespace tarrowind
