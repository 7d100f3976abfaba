/*
 * Writes month names, dates and numbers from ICU's data for a given language. Each function
 * settles the language through one shared lookup, so they agree on when to use English. ICU
 * reports failure in a status code: for a month name it becomes an exception, while the other two
 * functions fall back on plainer text.
 */
#include "platform/Locale.h"

#include "base/Numbers.h"

#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/uloc.h>

#include <chrono>
#include <memory>
#include <stdexcept>

namespace tarrowind {

namespace {

/// ICU itself would fall back on the machine's locale, which a test cannot choose.
icu::Locale localeOrEnglish(std::string_view language)
{
    const icu::Locale locale = icu::Locale::createCanonical(std::string(language).c_str());
    // Only the language part is compared, so "en_US" matches ICU's entry "en" and keeps its
    // region.
    for (int index = 0; index < uloc_countAvailable(); ++index) {
        if (std::string_view(uloc_getAvailable(index)) == locale.getLanguage())
            return locale;
    }
    return icu::Locale::getEnglish();
}

} // namespace

std::string monthName(int month, std::string_view language, MonthStyle style)
{
    using Symbols = icu::DateFormatSymbols;
    UErrorCode status = U_ZERO_ERROR;
    const Symbols symbols(localeOrEnglish(language), status);

    std::int32_t count = 0;
    const auto width = style == MonthStyle::Full ? Symbols::WIDE : Symbols::ABBREVIATED;
    const icu::UnicodeString* names = symbols.getMonths(count, Symbols::STANDALONE, width);
    if (U_FAILURE(status) || month < 0 || month >= count)
        throw std::out_of_range("There is no month " + std::to_string(month));

    std::string name;
    // The names belong to `symbols`, so the text is copied out before that is destroyed.
    return names[month].toUTF8String(name);
}

std::string monthAndYearName(int month, int year, std::string_view language)
{
    // Throws for a month out of range before a date is built from it.
    const std::string name = monthName(month, language);
    const icu::Locale locale = localeOrEnglish(language);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status))
        return name + " " + std::to_string(year);
    // "yMMMM" names the wanted fields, not their order; the generator arranges them as the
    // language does.
    icu::SimpleDateFormat format(patterns->getBestPattern("yMMMM", status), locale, status);
    if (U_FAILURE(status))
        return name + " " + std::to_string(year);
    format.setTimeZone(*icu::TimeZone::getGMT());

    // The middle of the month, which no time zone moves into another.
    using namespace std::chrono;
    // Month 3 of 2034 becomes 2034-04-15, since chrono counts months from 1.
    const sys_days middle = std::chrono::year(year) / static_cast<unsigned>(month + 1) / 15;
    icu::UnicodeString formatted;
    std::string text;
    return format.format(static_cast<UDate>(duration_cast<milliseconds>(middle.time_since_epoch()).count()), formatted)
        .toUTF8String(text);
}

std::string localeNumberText(double value, int maxDecimals, std::string_view language)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createInstance(localeOrEnglish(language), status));
    if (U_FAILURE(status))
        return numberText(value);

    format->setMaximumFractionDigits(maxDecimals);
    // ICU rounds halves to even by default: to one decimal, 0.25 would give 0.2 rather than 0.3.
    format->setRoundingMode(icu::NumberFormat::kRoundHalfUp);
    icu::UnicodeString formatted;
    std::string text;
    return format->format(value, formatted).toUTF8String(text);
}

} // namespace tarrowind
