#include "base/Unicode.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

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
