#include "game/model/AppRatingModel.h"

#include "base/Numbers.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/core/EventTracker.h"
#include "game/model/content/GameContent.h"
#include "game/transfer/LocalStorage.h"
#include "game/utils/DeviceHelper.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Timers.h"
#include "platform/kits/PhoneKits.h"
#include "proto/Tuning.h"

#include <cmath>

namespace tarrowind {

namespace {

/// The stored time, or NaN when there is none that reads as a number.
double storedPromptTime()
{
    const auto stored = LocalStorage::retrieveMessage(AppRatingModel::NEXT_RATE_PROMPT_TIME);
    return stored && !stored->empty() ? parseNumber(*stored) : NAN;
}

} // namespace

AppRatingModel::AppRatingModel()
{
    try {
        _isSupported = kit().isSupported();
    } catch (const std::exception& error) {
        _isSupported = false;
        if (DeviceHelper::isAndroid() || DeviceHelper::isIOS())
            Debug::logError(std::string("Could not init App rater ") + error.what());
    }
}

AppRatingKit& AppRatingModel::kit()
{
    return *Platform::current().kits().appRating;
}

void AppRatingModel::init()
{
    if (!_isSupported)
        return;
    kit().setPromptsAutomatically(false);
    const Settings& settings = Platform::current().settings();
    if (DeviceHelper::isIOS()) {
        kit().setApplication(settings.service(Constants::isProductionBuild() ? "appStoreId" : "appStoreTestId", ""),
                             AppRatingKit::Store::AppStore);
    } else if (DeviceHelper::isAndroid()) {
        kit().setApplication(settings.application.id, AppRatingKit::Store::GooglePlay);
    }
    kit().rateChosen.add(*this, [] { EventTracker::logEvent(Constants::EVENT_RATE_POPUP_RATE_CLICKED); });

    // A value that cannot be read counts as missing: no answer would ever rewrite it, and the game would never ask.
    if (std::isnan(storedPromptTime()))
        setNextPrompt(DAYS_AFTER_INSTALLATION);
}

bool AppRatingModel::shouldShowPopup() const
{
    // NaN compares false.
    return _isSupported && deviceTime() > storedPromptTime();
}

void AppRatingModel::rateSelected()
{
    if (!_isSupported)
        return;
    kit().openRatingPage();
    setNextPrompt(DAYS_AFTER_RATING);
}

void AppRatingModel::laterSelected()
{
    if (!_isSupported)
        return;
    EventTracker::logEvent(Constants::EVENT_RATE_POPUP_LATER_CLICKED);
    setNextPrompt(GameContent::instance().globalSettings().appRatingReminderDays);
}

void AppRatingModel::selectionDismissed()
{
    if (!_isSupported)
        return;
    // The same event as remind-later: the analytics have no other for it.
    EventTracker::logEvent(Constants::EVENT_RATE_POPUP_LATER_CLICKED);
    setNextPrompt(DAYS_AFTER_DISMISSAL);
}

void AppRatingModel::setNextPrompt(double days)
{
    LocalStorage::storeMessage(NEXT_RATE_PROMPT_TIME, numberText(deviceTime() + DAY * days));
}

} // namespace tarrowind
