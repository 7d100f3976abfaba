/*
 * Fans usage events out to the two analytics services and posts error reports to the log
 * collector. `logEvent` leaves it to each service whether an event is sent, held or dropped.
 * `logError` gathers device, scene and account details into one JSON report and sends it without
 * waiting for the outcome.
 */
#include "game/core/EventTracker.h"

#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/core/GameMonitor.h"
#include "game/core/Globals.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/services/DeltaDNAAnalyticsService.h"
#include "game/services/FacebookService.h"
#include "game/utils/DeviceHelper.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/net/HttpClient.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tarrowind {

namespace {

// Owns the callbacks of reports being sent; `logError` has no object of its own to tie them to.
struct ReportsUnderWay : Owner {};

/// The log collector answers a report with a status and a few words; nothing of it is read but a failure's reason.
constexpr std::uint64_t MAX_REPLY_BYTES = 4 << 10;

std::string reportedPlatform()
{
    if (DeviceHelper::isIOS())
        return DeviceHelper::IOS;
    // On anything but a phone system the device's manufacturer stands in for the platform.
    return DeviceHelper::isAndroid() ? DeviceHelper::ANDROID : Platform::current().device().manufacturer;
}

// Keeps the key in the report with a JSON null when there is no text, instead of leaving it out.
nlohmann::json textOrNull(const std::optional<std::string>& text)
{
    return text ? nlohmann::json(*text) : nlohmann::json();
}

} // namespace

void EventTracker::logEvent(std::string_view name, const EventParameters& parameters)
{
    Debug::log(fmt::format("Logging event '{}'", name), Debug::CHANNEL_EVENT_TRACKING);
    // The social network's service drops an event that comes before its kit is ready, while the
    // collector's service queues one that comes before the login.
    FacebookService::instance().logEvent(std::string(name), parameters);
    DeltaDNAAnalyticsService::instance().trackEvent(std::string(name), parameters);
}

void EventTracker::logError(std::string_view message, std::string_view history, std::string_view channel,
                            std::string_view errorId)
{
    // An error can be logged while no platform exists; the device details and the HTTP client
    // below both need one.
    if (!Platform::exists())
        return;

    nlohmann::json report = {
        {"clientVersion", Constants::CLIENT_APP_VERSION()},
        {"platform", reportedPlatform()},
        {"os", Platform::current().device().operatingSystem},
        {"errorId", errorId},
        {"errorMessage", message},
        {"errorHistory", history},
        {"channel", channel},
        {"currentScene", textOrNull(GameMonitor::currentSceneName())},
    };
    // Without an account manager the report has no `clide` key at all; with one but no text, the
    // key is null. The player's name is added when a player is present.
    if (const auto* account = AccountManager::getInstance()) {
        report["clide"] = textOrNull(account->clide());
        if (account->player())
            report["playerName"] = account->player()->profile().name();
    }

    // Invalid UTF-8 in a message or history is replaced in the dump, so that a garbled text does
    // not make the reporting itself throw.
    HttpRequest request{.url = Constants::logglyURL(),
                        .method = HttpMethod::Post,
                        .body = report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                        .sizeLimit = MAX_REPLY_BYTES};
    Platform::current().http().send(std::move(request), global<ReportsUnderWay>(), [](const HttpResponse& response) {
        // A failure ends as a plain log line: the report is not sent again.
        if (!response.ok())
            Debug::log("!!!!!!!!!!!! ERROR failed to send error to Loggly     :( " + response.error + "\n");
    });
}

} // namespace tarrowind
