#pragma once

#include "base/Signal.h"

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

/// The phones' analytics kits. These bases are the desktop's side, which has none of them.
namespace tarrowind {

/// The named values of one usage event, in order.
using EventParameters =
    std::vector<std::pair<std::string, std::variant<std::string, int, double, bool, std::nullptr_t>>>;

/// The social network's app events. Any call may throw.
class SocialKit {
public:
    enum class Session { Opened, Closed, OpenDisabled, OpenError };

    virtual ~SocialKit() = default;

    Signal<Session> sessionChanged;
    Signal<std::string> failed;

    virtual bool isSupported() const { return false; }
    virtual void setApplicationVersion(const std::string&) {}
    virtual bool initialise(const std::string& /*applicationId*/) { return false; }
    virtual void logEvent(const std::string& /*name*/, const EventParameters&) {}
    virtual void flush() {}
    virtual void release() {}
};

/// Tells where an install came from, and hears of a new player's milestones.
class AttributionKit {
public:
    struct Attribution {
        std::string trackerName;
        std::string trackerToken;
        std::string network;
        std::string campaign;
        std::string adGroup;
        std::string creative;
    };

    struct Configuration {
        std::string appToken;
        bool sandbox = true;
        bool verboseLog = false;
        bool bufferEvents = false;
        Callback<Attribution> attributed;
    };

    virtual ~AttributionKit() = default;

    /// Throws when the kit cannot start.
    virtual void start(const Configuration&) { throw std::runtime_error("Attribution is not supported"); }
    virtual bool isEnabled() const { return false; }
    virtual void trackEvent(const std::string& /*token*/) {}
};

} // namespace tarrowind
