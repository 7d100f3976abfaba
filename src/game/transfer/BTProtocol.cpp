/*
 * Builds task ids, and turns them into a form without blanks and back. Escaping goes by code
 * points and writes a character as itself, as % with two hexadecimal digits, or as one or two
 * groups of %u with four. Unescaping reads units off the front and joins the pairs again. The
 * percent sign is itself escaped, as %25, so the way back is unambiguous.
 */
#include "game/transfer/BTProtocol.h"

#include "base/Unicode.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace tarrowind {

namespace {

// The escapes stand for UTF-16 units, so a character beyond them takes two.
constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;
constexpr char32_t SURROGATE_RANGE = 0x400;

bool needsNoEscape(char32_t c)
{
    const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return isLetter || std::u32string_view(U"0123456789@*_+-./").find(c) != std::u32string_view::npos;
}

/// Takes the prefix and so many hexadecimal digits off the front of the text, if they are there.
std::optional<char32_t> takeEscape(std::u32string_view& text, std::u32string_view prefix, std::size_t digitCount)
{
    if (!text.starts_with(prefix) || text.size() < prefix.size() + digitCount)
        return std::nullopt;

    const auto digits = fromCodePoints(text.substr(prefix.size(), digitCount));
    const char* end = digits.data() + digits.size();
    std::uint32_t unit = 0;
    // Parsing must reach the end of the digits: for %4G it stops at the G, nothing is taken off
    // the text, and takeUnit goes on to read the percent sign as a plain character.
    if (std::from_chars(digits.data(), end, unit, 16).ptr != end)
        return std::nullopt;
    text.remove_prefix(prefix.size() + digitCount);
    return unit;
}

// The text must not be empty. At least one character is taken, so the loop in unescapeTaskId comes
// to an end.
char32_t takeUnit(std::u32string_view& text)
{
    if (const auto unit = takeEscape(text, U"%u", 4))
        return *unit;
    if (const auto unit = takeEscape(text, U"%", 2))
        return *unit;
    const char32_t plain = text.front();
    text.remove_prefix(1);
    return plain;
}

bool isSurrogate(char32_t unit, char32_t kind)
{
    return unit >= kind && unit < kind + SURROGATE_RANGE;
}

} // namespace

std::string makeTaskId(const std::string& sessionID, const std::string& remoteURL)
{
    return sessionID + ":" + remoteURL;
}

std::string escapeTaskId(std::string_view id)
{
    const auto wide = [](std::uint32_t unit) { return fmt::format("%u{:04X}", unit); };

    std::string escaped;
    // U+1F600 lies 0xF600 above the first paired character: divided by 0x400 that gives 0x3D and
    // leaves 0x200, so it is written %uD83D%uDE00.
    for (const char32_t c : toCodePoints(id)) {
        if (needsNoEscape(c))
            escaped += static_cast<char>(c);
        else if (c <= 0xFF)
            escaped += fmt::format("%{:02X}", static_cast<std::uint32_t>(c));
        else if (c < FIRST_PAIRED)
            escaped += wide(c);
        else
            escaped += wide(HIGH_SURROGATE + (c - FIRST_PAIRED) / SURROGATE_RANGE) +
                       wide(LOW_SURROGATE + (c - FIRST_PAIRED) % SURROGATE_RANGE);
    }
    return escaped;
}

std::string unescapeTaskId(std::string_view escaped)
{
    const auto characters = toCodePoints(escaped);
    std::u32string id;
    for (std::u32string_view rest = characters; !rest.empty();) {
        const char32_t unit = takeUnit(rest);
        // A low half joins the high one just before it: D83D and DE00 give 0x10000 + 0x3D * 0x400
        // + 0x200, which is 0x1F600. A half without its partner is appended as it is.
        if (isSurrogate(unit, LOW_SURROGATE) && !id.empty() && isSurrogate(id.back(), HIGH_SURROGATE))
            id.back() = FIRST_PAIRED + (id.back() - HIGH_SURROGATE) * SURROGATE_RANGE + (unit - LOW_SURROGATE);
        else
            id += unit;
    }
    return fromCodePoints(id);
}

} // namespace tarrowind
