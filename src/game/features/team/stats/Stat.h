#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tarrowind {

class CharacterCard;
class PlayerProfile;

/// One of the four numbers by which cards and teams are compared.
struct Stat {
    static constexpr std::uint32_t DIFFERENCE_POSITIVE = 0x51FF91;
    static constexpr std::uint32_t DIFFERENCE_NEGATIVE = 0xFF7963;
    static constexpr std::uint32_t DIFFERENCE_EQUAL = 0xFFFFFF;

    /// The same in every language.
    const char* title;
    const char* totalTitleId;
    std::uint32_t color;
    double (*ofCard)(const CharacterCard&);
    double (*ofTeam)(const PlayerProfile&);
    /// Speed is the seconds between attacks: it has a decimal, and less is better.
    bool isCooldown = false;

    std::string text(double value) const;
    /// The same, with a time's mark after a speed.
    std::string markedText(double value) const { return text(value) + (isCooldown ? "'" : ""); }
    /// "(+20)", "(-0.3)" or "(0)".
    std::string differenceText(double difference) const;
    /// Green for a gain, red for a loss, white for neither.
    std::uint32_t differenceColor(double difference) const;
};

/// Health, attack, defence and speed, in the order in which they are shown.
extern const std::array<Stat, 4> STATS;

} // namespace tarrowind
