#pragma once

#include <ctime>
#include <string>

namespace tarrowind {

/// When a letter was sent, as the mail box and a letter show it: "7/3/2016 - 09:05", in the device's local time.
struct MailTimeStamp {
    /// `timestamp` in milliseconds since 1970, UTC.
    static std::string format(double timestamp);
    static std::string format(const std::tm& local);
};

} // namespace tarrowind
