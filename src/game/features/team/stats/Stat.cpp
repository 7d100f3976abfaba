/*
 * Builds the table of stats that the panels loop over, and formats and colours their values and
 * differences.
 */
#include "game/features/team/stats/Stat.h"

#include "base/Numbers.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/player/PlayerProfile.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

namespace {

// Wraps a member getter in a plain function, so that getters of either class fit the function
// pointers of Stat.
template <auto getter, class Source>
double readStat(const Source& source)
{
    return (source.*getter)();
}

} // namespace

const std::array<Stat, 4> STATS{{
    {"HP", "totalHP", 0x9BD58A, readStat<&CharacterCard::getHealth>, readStat<&PlayerProfile::getTotalHeath>},
    {"ATK", "totalAttack", 0xF2A27E, readStat<&CharacterCard::getAttack>, readStat<&PlayerProfile::getTotalAttack>},
    {"DEF", "totalDefence", 0x86B8EA, readStat<&CharacterCard::getDefence>, readStat<&PlayerProfile::getTotalDefence>},
    {"SPD", "totalSpeed", 0xF0D78E, readStat<&CharacterCard::getSpeed>, readStat<&PlayerProfile::getTotalSpeed>, true},
}};

std::string Stat::text(double value) const
{
    return isCooldown ? fixedText(value, 1) : numberText(value);
}

std::string Stat::differenceText(double difference) const
{
    return StringUtils::format("({0}{1})", difference > 0 ? "+" : "", text(difference));
}

std::uint32_t Stat::differenceColor(double difference) const
{
    if (difference == 0)
        return DIFFERENCE_EQUAL;
    // A cooldown reverses the sign's meaning: a speed difference of -0.3 gives false != true, a
    // gain, and an attack difference of +20 gives true != false, also a gain.
    return (difference > 0) != isCooldown ? DIFFERENCE_POSITIVE : DIFFERENCE_NEGATIVE;
}

} // namespace tarrowind
