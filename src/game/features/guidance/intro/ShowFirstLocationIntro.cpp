/*
 * Decides at battle entry whether the story video plays, and completes the task through finish
 * either way, at once or when the video player signals its end.
 */
#include "game/features/guidance/intro/ShowFirstLocationIntro.h"

#include "game/features/guidance/intro/VideoPlayer.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/utils/DeviceHelper.h"

namespace tarrowind {

void ShowFirstLocationIntro::execute()
{
    const GamePlayer* player = AccountManager::instance().player();
    const auto seen = player ? player->playerTokens().getCookie(COOKIE) : std::nullopt;
    // Without a player, or with an empty cookie, the intro counts as unseen.
    if ((!seen || seen->empty()) && !DeviceHelper::isAndroid()) {
        _player = make<VideoPlayer>();
        _player->completeSignal.addOnce(*this, [this] { finish(); });
        return;
    }
    finish();
}

void ShowFirstLocationIntro::finish()
{
    if (auto* const player = AccountManager::instance().player())
        player->setCookie(COOKIE, PLAYED);
    _player.reset();
    dispatchCompleteSignal();
}

} // namespace tarrowind
