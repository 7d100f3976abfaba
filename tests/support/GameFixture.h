#pragma once

#include "engine/context/Context.h"
#include "game/application/CoreSingletons.h"
#include "game/application/UncaughtErrorHandler.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "proto/Forward.h"
#include "support/ErrorWatch.h"

namespace tarrowind {

/// The game without its views: a platform on virtual time, the singletons, and a context with the models
/// and services. For anything on a screen, use a `Journey`.
class GameFixture {
public:
    explicit GameFixture(const Settings& settings = {});
    ~GameFixture();

    /// The sample world, as the development server would send it.
    static proto::GameContentTO sampleContent();

    /// Does what a sync does: sets the clock, installs the content and makes the player.
    void signIn(const proto::GameContentTO& content, const proto::PlayerStateTO& state);

    Loop& loop() { return platform.loop(); }

    ErrorWatch errors;
    Platform platform;

private:
    UncaughtErrorHandler _errorHandler;
    CoreSingletons _singletons;

public:
    std::shared_ptr<Context> context;
};

} // namespace tarrowind
