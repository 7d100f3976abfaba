#pragma once

#include "game/services/SharedService.h"
#include "platform/kits/AnalyticsKits.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace tarrowind {

/// Posts usage events to the analytics collector. They wait until a login has started a session, and while an earlier
/// one is posted; past the bounds of what may wait, the oldest are let go.
class DeltaDNAAnalyticsService : public SharedService<DeltaDNAAnalyticsService> {
public:
    static constexpr const char* EARLY_USE_CHANNEL = Debug::CHANNEL_EVENT_TRACKING;
    /// The collector answers a post with a status and at most a few words; this leaves room for an error page,
    /// which goes to the log.
    static constexpr std::uint64_t MAX_REPLY_BYTES = 4 << 10;
    /// What may wait at once. Before its first login a game tracks a dozen events, each of a few hundred bytes.
    static constexpr std::size_t MAX_WAITING_EVENTS = 200;
    static constexpr std::size_t MAX_WAITING_BYTES = 256 << 10;

    void trackEvent(const std::string& name, const EventParameters& parameters = {});
    void resetSession(const std::string& playerId);

private:
    static constexpr char NOT_SET[] = "NOT_SET";

    void wait(std::string document);
    /// One post at a time: several at once would overtake each other.
    void sendData();

    std::string _userId = NOT_SET;
    std::string _sessionId = NOT_SET;
    std::deque<std::string> _queue;
    std::size_t _waitingBytes = 0;
    bool _hasLetEventsGo = false;
    bool _isPosting = false;
};

} // namespace tarrowind
