/*
 * Starts the attribution kit and passes milestone tokens to it. The result of the start is kept in
 * a global state, which `trackEvent` consults before it touches the kit's tracking. An attribution
 * that the kit reports comes back through `trackAttribution` and goes on as an analytics event.
 */
#include "game/services/AdjustAnalyticsService.h"

#include "game/core/Constants.h"
#include "game/services/DeltaDNAAnalyticsService.h"
#include "game/utils/DeviceHelper.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/kits/PhoneKits.h"

namespace tarrowind {

namespace {

// Besides the flag, this is the owner given with the kit's attribution callback, so it is a global
// object and not a local of `init`.
struct AttributionState : Owner {
    bool supported = false;
};

std::string attributionAppToken()
{
    const auto& settings = Platform::current().settings();
    if (Constants::isProductionBuild())
        return settings.service("attributionAppToken", "k7wpe3nzxv0d");
    return settings.service("attributionTestAppToken", "b9yqot2jfws8");
}

void trackAttribution(const AttributionKit::Attribution& attribution)
{
    // The tracker's name is sent twice, as the acquisition channel and under its own key; the
    // activity kind is a constant.
    const EventParameters parameters = {
        {"acquisitionChannel", attribution.trackerName}, {"adjAttrActivityKind", "UNKNOWN"},
        {"adjAttrAdgroup", attribution.adGroup},         {"adjAttrCampaign", attribution.campaign},
        {"adjAttrCreative", attribution.creative},       {"adjAttrNetwork", attribution.network},
        {"adjAttrTrackerName", attribution.trackerName}, {"adjAttrTrackerToken", attribution.trackerToken},
    };
    DeltaDNAAnalyticsService::instance().trackEvent("adjustAttribution", parameters);
}

} // namespace

void AdjustAnalyticsService::init()
{
    auto& state = global<AttributionState>();
    try {
        Platform::current().kits().attribution->start({.appToken = attributionAppToken(),
                                                       .sandbox = !Constants::isProductionBuild(),
                                                       .verboseLog = true,
                                                       .bufferEvents = true,
                                                       .attributed = {state, trackAttribution}});
        // Reached when `start` has not thrown, so after a failed start `trackEvent` does nothing.
        state.supported = true;
    } catch (const std::exception& error) {
        // Elsewhere than on a phone a failed start is passed over silently.
        if (DeviceHelper::isAndroid() || DeviceHelper::isIOS())
            Debug::logError(error.what());
    }
}

void AdjustAnalyticsService::trackEvent(const std::string& token)
{
    auto& kit = *Platform::current().kits().attribution;
    if (global<AttributionState>().supported && kit.isEnabled())
        kit.trackEvent(token);
}

} // namespace tarrowind
