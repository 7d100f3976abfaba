/*
 * Formats a timestamp in milliseconds as day, month, year and time in the device's time zone.
 */
#include "game/features/rewards/mail/MailTimeStamp.h"

#include "base/Numbers.h"

#include <fmt/core.h>

namespace tarrowind {

std::string MailTimeStamp::format(double timestamp)
{
    const auto seconds = static_cast<std::time_t>(toInt64(timestamp / 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    return format(local);
}

std::string MailTimeStamp::format(const std::tm& local)
{
    // tm_mon counts from 0 and tm_year from 1900; 9 hours 7 minutes gives 09:07.
    return fmt::format("{}/{}/{} - {:02}:{:02}", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, local.tm_hour,
                       local.tm_min);
}

} // namespace tarrowind
