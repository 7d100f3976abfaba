#pragma once

#include <string>
#include <string_view>

/// The platform's locale data. A language is a tag such as "de", "zh-TW" or "en_US"; an unknown one gives English.
namespace tarrowind {

enum class MonthStyle { Full, Abbreviated };

/// January is 0. Throws `std::out_of_range` for a month that does not exist.
std::string monthName(int month, std::string_view language, MonthStyle style = MonthStyle::Full);
/// A month of a year as the language writes it, "April 2034" or "2034年4月". January is 0; throws as `monthName`.
std::string monthAndYearName(int month, int year, std::string_view language);

/// With the language's separators, at most `maxDecimals` decimals and no trailing zeros.
std::string localeNumberText(double value, int maxDecimals, std::string_view language);

} // namespace tarrowind
