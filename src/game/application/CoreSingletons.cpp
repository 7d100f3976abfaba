/*
 * Sets up the device facts first, then the singletons, then the embedded text. Teardown takes two
 * passes: the singletons are disposed of while the vector still holds every one, and only then
 * released.
 */
#include "game/application/CoreSingletons.h"

#include "engine/animation/Scheduler.h"
#include "game/clocks/GameClock.h"
#include "game/core/Globals.h"
#include "game/model/content/EmbeddedLangText.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/rpc/RequestManager.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/utils/DeviceHelper.h"

#include <ranges>

namespace tarrowind {

CoreSingletons::CoreSingletons(double screenWidth, double screenHeight)
{
    DeviceHelper::init(screenWidth, screenHeight);
    // A braced list is evaluated left to right, so AudioHelper is made first and, since disposal
    // runs backwards, disposed of last.
    _singletons = {make<AudioHelper>(), make<GameClock>(), make<GameContent>(), make<AccountManager>(),
                   make<RequestManager>()};
    EmbeddedLangText::init();
}

CoreSingletons::~CoreSingletons()
{
    mainScheduler().purge();
    for (const auto& singleton : std::views::reverse(_singletons))
        singleton->dispose();
    // Cards and fighters that are still held point into the content, so it is freed after them.
    resetGlobals();
    _singletons.clear();
    resetGlobals();
}

} // namespace tarrowind
