/*
 * Converts between race strings and enum values by their position in one table.
 */
#include "game/model/cards/RaceEnum.h"

#include "game/core/Debug.h"

#include <algorithm>
#include <array>

namespace tarrowind {

namespace {

// The order must match RaceEnum::Value, since positions are cast to values and back: "strix" is at
// index 2, which is STRIX.
constexpr std::array<std::string_view, 7> RACE_STRINGS = {"human", "ligari",    "strix",  "lycanthrope",
                                                          "flumi", "grotesque", "monster"};

} // namespace

RaceEnum RaceEnum::stringToEnum(std::string_view race)
{
    const auto found = std::ranges::find(RACE_STRINGS, race);
    if (found != RACE_STRINGS.end())
        return static_cast<Value>(found - RACE_STRINGS.begin());
    Debug::logError("Unknown race " + std::string(race));
    return MONSTER;
}

std::string RaceEnum::raceStr() const
{
    return std::string(RACE_STRINGS[_value]);
}

} // namespace tarrowind
