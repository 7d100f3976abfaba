/*
 * Turns each event into a JSON document, queues it and posts the queue one document at a time.
 * `trackEvent` adds to the queue, and both it and `resetSession` try to start a post; the end of
 * each post starts the next, until the queue is empty. Nothing leaves before `resetSession` has
 * set the user and session, so the queue is bounded by count and by bytes, with `_waitingBytes`
 * kept equal to the sum of the queued sizes.
 */
#include "game/services/DeltaDNAAnalyticsService.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "game/core/Constants.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/utils/DeviceHelper.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Timers.h"
#include "platform/net/HttpClient.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tarrowind {

namespace {

const char* analyticsPlatform()
{
    if (DeviceHelper::isAndroid())
        return DeviceHelper::isTablet() ? "ANDROID_TABLET" : "ANDROID_MOBILE";
    if (DeviceHelper::isIOS())
        return DeviceHelper::isTablet() ? "IOS_TABLET" : "IOS_MOBILE";
    return "PC_CLIENT";
}

std::string collectorAddress()
{
    const auto& settings = Platform::current().settings();
    const char* key = Constants::isProductionBuild() ? "analyticsKey" : "analyticsTestKey";
    return settings.service("analyticsCollector", settings.fileHost) + "/collect/api/" +
           settings.service(key, std::string(32, '0'));
}

} // namespace

void DeltaDNAAnalyticsService::trackEvent(const std::string& name, const EventParameters& parameters)
{
    auto values = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.first] = value; }, parameter.second);
    // Written after the caller's parameters, so these values replace any that the caller gave
    // under the same names.
    values["platform"] = analyticsPlatform();
    if (const auto* account = AccountManager::getInstance(); account && account->player()) {
        values["userLevel"] = account->player()->profile().level();
        values["userXP"] = account->player()->profile().xp();
    }

    const nlohmann::ordered_json document = {
        {"eventName", name}, {"userID", _userId}, {"sessionID", _sessionId}, {"eventParams", values}};
    // Compact output; bytes that are not valid UTF-8 are replaced, where the default handler would
    // throw.
    wait(document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    sendData();
}

void DeltaDNAAnalyticsService::wait(std::string document)
{
    // Counted before the move, after which the string's size can no longer be relied on.
    _waitingBytes += document.size();
    _queue.push_back(std::move(document));
    std::size_t letGo = 0;
    // Drops from the front until both bounds hold: a 201st waiting event costs the oldest one. A
    // document that is over the byte bound by itself empties the queue, itself included.
    while (!_queue.empty() && (_queue.size() > MAX_WAITING_EVENTS || _waitingBytes > MAX_WAITING_BYTES)) {
        _waitingBytes -= _queue.front().size();
        _queue.pop_front();
        ++letGo;
    }
    // The exchange lets the warning through once, until `resetSession` clears the flag.
    if (letGo > 0 && !std::exchange(_hasLetEventsGo, true)) {
        Debug::logWarning(
            fmt::format("Letting the oldest analytics events go: more than {} or {} bytes wait to be sent",
                        MAX_WAITING_EVENTS, MAX_WAITING_BYTES),
            Debug::CHANNEL_EVENT_TRACKING);
    }
}

void DeltaDNAAnalyticsService::resetSession(const std::string& playerId)
{
    const auto salt = numberText(Platform::current().random().next() * 100'000).substr(0, 5);
    _sessionId = numberText(deviceTime()) + "-" + salt;
    _userId = playerId;
    _hasLetEventsGo = false;
    // Starts on the events that waited for the login.
    sendData();
}

void DeltaDNAAnalyticsService::sendData()
{
    // The exchange must come last: it marks a post as under way, and had it run before an early
    // return for an empty queue or a missing session, no later call would ever post.
    if (_userId == NOT_SET || _sessionId == NOT_SET || _queue.empty() || std::exchange(_isPosting, true))
        return;

    auto document = std::move(_queue.front());
    _queue.pop_front();
    _waitingBytes -= document.size();
    // Taken before the document is moved into the request's body.
    const auto length = std::to_string(document.size());
    HttpRequest request{.url = collectorAddress(),
                        .method = HttpMethod::Post,
                        .headers = {{"Content-Type", "application/json"}, {"Content-Length", length}},
                        .body = std::move(document),
                        .sizeLimit = MAX_REPLY_BYTES};
    Platform::current().http().send(std::move(request), *this, [this](const HttpResponse& response) {
        // A failed post is logged and not repeated, since its document has already left the queue.
        if (!response.ok()) {
            Debug::logWarning(
                fmt::format("Failed to send analytics event to DeltaDNA {} {}", response.error, response.body),
                Debug::CHANNEL_EVENT_TRACKING);
        }
        // Cleared first, or the call below would take this finished post for one still under way
        // and return.
        _isPosting = false;
        sendData();
    });
}

} // namespace tarrowind
