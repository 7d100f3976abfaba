/*
 * Pauses clocks, sound and display when the app is deactivated and resumes them when it is
 * activated. The time noted on the way out decides on the way back whether the player is asked to
 * reload. Nothing happens until `start` has subscribed to the platform's lifecycle.
 */
#include "game/shell/ReactivateMonitorService.h"

#include "engine/display/DisplayEngine.h"
#include "engine/ui/PopUpManager.h"
#include "game/clocks/ClockManager.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/model/content/Localization.h"
#include "game/services/FacebookService.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/popups/ErrorPopup.h"
#include "platform/Lifecycle.h"
#include "platform/Platform.h"
#include "platform/Timers.h"

namespace tarrowind {

void ReactivateMonitorService::start()
{
    auto& lifecycle = Platform::current().lifecycle();
    lifecycle.activated.add(*this, &ReactivateMonitorService::onActivated);
    lifecycle.deactivated.add(*this, &ReactivateMonitorService::onDeactivated);
}

void ReactivateMonitorService::onDeactivated()
{
    Debug::log("Game deactivated");
    _clockManager->onAppDeactivated();
    // A display that is already stopped is left alone along with its sounds, so a repeated
    // deactivation does not delete them twice.
    if (auto& display = DisplayEngine::current(); display.isStarted()) {
        // The resume position is kept for `resumeBackgroundMusic` in `onActivated`.
        AudioHelper::instance().deleteAllSounds(/*keepResumePosition=*/true);
        display.stop(/*suspendRendering=*/true);
    }
    _facebookService->flushAppEvents();
    _whenDeactivated = monotonicTime();
}

void ReactivateMonitorService::onActivated()
{
    Debug::log("Game activated");
    _clockManager->onAppActivated();
    _facebookService->flushAppEvents();
    if (auto& display = DisplayEngine::current(); !display.isStarted()) {
        AudioHelper::instance().resumeBackgroundMusic();
        display.start();
    }

    // An absence of exactly `DEACTIVE_RELOAD_TIME` already counts. The clock is monotonic, so
    // changing the device's time neither causes nor prevents the popup.
    if (_allowReactivatePopup && monotonicTime() - _whenDeactivated >= Constants::DEACTIVE_RELOAD_TIME) {
        PopUpManager::instance().addPopUp(make<RpcErrorPopup>(Localization::getText("reactivateTitle"),
                                                              Localization::getText("needToReload"), true,
                                                              Localization::getText("activate")));
    }
}

} // namespace tarrowind
