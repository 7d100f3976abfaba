/*
 * Parses a pattern once into ranges that allow or refuse, then tests each character against them
 * in order, so that the last match decides.
 */
#include "engine/ui/controls/TextRestriction.h"

#include "base/Unicode.h"

namespace tarrowind {

TextRestriction::TextRestriction(std::string_view pattern) : _allowsOthers(pattern.empty() || pattern.front() == '^')
{
    const std::u32string characters = toCodePoints(pattern);
    std::size_t next = 0;
    const auto take = [&] {
        // A backslash at the very end has nothing to escape and counts as itself.
        if (characters[next] == U'\\' && next + 1 < characters.size())
            ++next;
        return characters[next++];
    };

    bool isAllowed = true;
    while (next < characters.size()) {
        // Each "^" flips the sense for what follows: "A-Z^Q" allows A to Z but then refuses Q.
        if (characters[next] == U'^') {
            isAllowed = !isAllowed;
            ++next;
            continue;
        }
        const char32_t first = take();
        char32_t last = first;
        // A hyphen with nothing after it is a plain character, so "a-" allows both "a" and "-".
        if (next + 1 < characters.size() && characters[next] == U'-') {
            ++next;
            last = take();
        }
        _ranges.push_back({first, last, isAllowed});
    }
}

bool TextRestriction::allows(char32_t character) const
{
    constexpr char32_t DELETE_CHARACTER = 0x7F;
    if (character < U' ' || character == DELETE_CHARACTER)
        return false;

    bool isAllowed = _allowsOthers;
    for (const Range& range : _ranges) {
        if (character >= range.first && character <= range.last)
            isAllowed = range.isAllowed;
    }
    return isAllowed;
}

} // namespace tarrowind
