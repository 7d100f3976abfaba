#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace tarrowind {

/// One of the seven races. Its string is also the text id of its name and the id of its content record.
class RaceEnum {
public:
    enum Value { HUMAN, LIGARI, STRIX, LYCANTHROPE, FLUMI, GROTESQUE, MONSTER };

    constexpr RaceEnum(Value value) : _value(value) {}

    /// An unknown string is reported and counts as `MONSTER`.
    static RaceEnum stringToEnum(std::string_view race);

    std::string raceStr() const;

    friend auto operator<=>(const RaceEnum&, const RaceEnum&) = default;

private:
    Value _value;
};

/// The race that another one is strong against, and by what factor.
struct RaceDamageBonus {
    RaceEnum opponent;
    double bonus;
};

} // namespace tarrowind
