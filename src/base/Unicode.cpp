#include "base/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

namespace tarrowind {

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Moves `offset` past one character.
char32_t takeCharacter(std::string_view text, std::size_t& offset)
{
    const auto* units = reinterpret_cast<const std::uint8_t*>(text.data());
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(units, offset, text.size(), character);
    return static_cast<char32_t>(character);
}

std::size_t skipCharacters(std::string_view text, std::size_t offset, std::size_t count)
{
    for (; count > 0 && offset < text.size(); --count)
        takeCharacter(text, offset);
    return offset;
}

std::string languageOf(std::string_view languageTag)
{
    return toLowerCase(languageTag.substr(0, languageTag.find_first_of("-_")));
}

/// The ICU locale whose line rules are the language's own.
std::string lineLocale(std::string_view languageTag)
{
    const std::string language = languageOf(languageTag);
    if (language == "ja")
        return "ja@lw=phrase";
    return language;
}

enum class BreakKind { Line, Word };

/// The byte offset of each boundary of that kind after the text's start, its end included.
std::vector<std::size_t> boundaries(std::string_view text, BreakKind kind, const std::string& locale)
{
    // Making a breaker loads its rules and dictionaries: each thread keeps one per kind and language.
    thread_local std::map<std::pair<BreakKind, std::string>, std::unique_ptr<icu::BreakIterator>> breakers;
    auto found = breakers.find({kind, locale});
    if (found == breakers.end()) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale where(locale.c_str());
        std::unique_ptr<icu::BreakIterator> made(kind == BreakKind::Line
                                                     ? icu::BreakIterator::createLineInstance(where, status)
                                                     : icu::BreakIterator::createWordInstance(where, status));
        if (U_FAILURE(status))
            made.reset();
        found = breakers.emplace(std::pair(kind, locale), std::move(made)).first;
    }

    std::vector<std::size_t> breaks;
    icu::BreakIterator* const breaker = found->second.get();
    UErrorCode status = text.size() < std::size_t(INT32_MAX) ? U_ZERO_ERROR : U_INDEX_OUTOFBOUNDS_ERROR;
    UText* const units = utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status);
    if (breaker && U_SUCCESS(status)) {
        breaker->setText(units, status);
        // Offsets in a text of UTF-8 are its bytes.
        for (std::int32_t offset = breaker->first(); U_SUCCESS(status) && offset != icu::BreakIterator::DONE;
             offset = breaker->next()) {
            if (offset > 0)
                breaks.push_back(static_cast<std::size_t>(offset));
        }
        // The breaker keeps no pointer into a text that is gone.
        breaker->setText(icu::UnicodeString());
    }
    utext_close(units);
    if (breaks.empty() || breaks.back() != text.size())
        breaks.push_back(text.size());
    return breaks;
}

/// Korean breaks between its words, never inside one, as ICU's rules would between any two syllables.
void keepWordsWhole(std::string_view text, std::vector<std::size_t>& breaks)
{
    const auto isWordCharacter = [&](std::size_t offset) {
        return u_isalnum(static_cast<UChar32>(takeCharacter(text, offset))) != 0;
    };
    std::erase_if(breaks, [&](std::size_t offset) {
        if (offset == 0 || offset >= text.size() || !isWordCharacter(offset))
            return false;
        std::size_t before = offset;
        U8_BACK_1(reinterpret_cast<const std::uint8_t*>(text.data()), 0, before);
        return isWordCharacter(before);
    });
}

} // namespace

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count)
        takeCharacter(text, offset);
    return count;
}

std::string substring(std::string_view text, std::size_t start, std::size_t count)
{
    const std::size_t first = skipCharacters(text, 0, start);
    return std::string(text.substr(first, skipCharacters(text, first, count) - first));
}

std::string toUpperCase(std::string_view text)
{
    std::string result;
    return icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()).toUTF8String(result);
}

std::string toLowerCase(std::string_view text)
{
    std::string result;
    return icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(result);
}

std::string trimmed(std::string_view text)
{
    std::size_t first = text.size();
    std::size_t end = text.size();
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (!u_isUWhiteSpace(static_cast<UChar32>(takeCharacter(text, offset)))) {
            first = std::min(first, start);
            end = offset;
        }
    }
    return std::string(text.substr(first, end - first));
}

bool isValidUtf8(std::string_view text)
{
    return toValidUtf8(text) == text;
}

std::string toValidUtf8(std::string_view bytes)
{
    return fromCodePoints(toCodePoints(bytes));
}

std::vector<std::size_t> lineBreaks(std::string_view text, std::string_view languageTag)
{
    std::vector<std::size_t> breaks = boundaries(text, BreakKind::Line, lineLocale(languageTag));
    const std::string language = languageOf(languageTag);
    if (language == "ko")
        keepWordsWhole(text, breaks);
    if (language == "zh") {
        // Chinese may break between any two characters but, as its readers expect, not inside a word: ICU's line
        // rules alone would set the "保" and "存" of "保存" on two lines. Its words are those of ICU's dictionary.
        const std::vector<std::size_t> words = boundaries(text, BreakKind::Word, language);
        std::erase_if(breaks, [&](std::size_t offset) { return !std::ranges::binary_search(words, offset); });
    }
    return breaks;
}

std::u32string toCodePoints(std::string_view text)
{
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();)
        codePoints += takeCharacter(text, offset);
    return codePoints;
}

std::string fromCodePoints(std::u32string_view codePoints)
{
    std::string text;
    for (char32_t codePoint : codePoints) {
        if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint))
            codePoint = REPLACEMENT_CHARACTER;
        char units[U8_MAX_LENGTH];
        std::size_t length = 0;
        U8_APPEND_UNSAFE(units, length, codePoint);
        text.append(units, length);
    }
    return text;
}

std::string abbreviated(std::string_view bytes, std::size_t maxCharacters)
{
    // No character is longer than this, and an ill-formed one is shorter.
    constexpr std::size_t MAX_CHARACTER_SIZE = 4;
    const std::string_view start = bytes.substr(0, (maxCharacters + 1) * MAX_CHARACTER_SIZE);
    std::string text = toValidUtf8(start);
    if (characterCount(text) <= maxCharacters)
        return text;
    return substring(text, 0, maxCharacters - std::min<std::size_t>(maxCharacters, 1)) + "\u2026";
}

} // namespace tarrowind
