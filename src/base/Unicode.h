#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text. A character is a code point, and an ill-formed sequence counts as U+FFFD.
namespace tarrowind {

std::size_t characterCount(std::string_view text);

/// Up to `count` characters from the character `start` on.
std::string substring(std::string_view text, std::size_t start, std::size_t count = std::string::npos);

/// By Unicode's own rules, whatever the device's language.
std::string toUpperCase(std::string_view text);
std::string toLowerCase(std::string_view text);

/// Without white space at either end.
std::string trimmed(std::string_view text);

bool isValidUtf8(std::string_view text);

/// Makes outside bytes fit for display and for JSON.
std::string toValidUtf8(std::string_view bytes);

/// Outside bytes made fit for display and cut to `maxCharacters`, with an ellipsis in place of what is left
/// out. It reads no further than it must, so a text of any size costs no more than a short one.
std::string abbreviated(std::string_view bytes, std::size_t maxCharacters);

/// Where a line of this text may end, by the rules of the language of `languageTag` (such as "ja" or "zh-TW"): the
/// byte offset of each character that may begin a new line, in order, the text's end included. Japanese keeps its
/// phrases whole (a number stays with its counter, a word with its particle) and Korean its words, as their own
/// typesetting does, and Chinese the words of its dictionary; the other languages follow Unicode's rules, with Thai's
/// words found by its dictionary.
std::vector<std::size_t> lineBreaks(std::string_view text, std::string_view languageTag);

std::u32string toCodePoints(std::string_view text);
std::string fromCodePoints(std::u32string_view codePoints);

} // namespace tarrowind
