/*
 * Builds the game without views for a test and signs a player in without a server. The constructor
 * fills the context's injector with models, singletons and services, and `signIn` then puts the
 * clock, the content and the player in place, in that order.
 */
#include "support/GameFixture.h"

#include "base/Files.h"
#include "engine/context/Injector.h"
#include "game/application/configuration/Configuration.h"
#include "game/clocks/GameClock.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/services/DeltaDNAAnalyticsService.h"
#include "game/services/FacebookService.h"
#include "platform/Timers.h"
#include "proto/GameContent.h"
#include "proto/PlayerState.h"

namespace tarrowind {

// Members are built in the order of the header, so the error watch already listens while the
// platform starts, and the loop exists before the error handler asks for it.
GameFixture::GameFixture(const Settings& settings)
    : platform(settings), _errorHandler(platform.loop()),
      _singletons(settings.device.screenWidth, settings.device.screenHeight), context(make<Context>())
{
    auto& injector = context->injector();
    Models::configure(injector);
    Singletons::configure(injector);
    Services::configure(injector);
    // The results are dropped: asking is enough to have the two services made.
    injector.getInstance<FacebookService>();
    injector.getInstance<DeltaDNAAnalyticsService>();
}

GameFixture::~GameFixture()
{
    // Disposed here, while the singletons and the platform still stand.
    context->dispose();
}

proto::GameContentTO GameFixture::sampleContent()
{
    return proto::decode<proto::GameContentTO>(
        asText(readWholeFile(executableDirectory() / "content/gameContent.bin")));
}

void GameFixture::signIn(const proto::GameContentTO& content, const proto::PlayerStateTO& state)
{
    GameClock::instance().syncWithServerTime(deviceTime());
    GameContent::instance().updateContent(content);
    AccountManager::instance().setClide(state.clide);
    AccountManager::instance().setPlayer(make<GamePlayer>(state));
}

} // namespace tarrowind
