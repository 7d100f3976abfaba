/*
 * Turns the stat names in skill data into something that can be read and written. A name is
 * resolved to a fighter, a kind and a choice of maximum or current value; reads and writes then
 * switch on the kind. The fighter is held by a plain pointer, so a SkillStat must not outlive it.
 */
#include "game/features/battle/skills/SkillStat.h"

#include "game/core/Debug.h"
#include "game/features/battle/Character.h"
#include "game/model/cards/Skill.h"

namespace tarrowind {
namespace {

// Shortens the text only on a match, so after a failed try the next prefix is tested against the
// same text.
bool takePrefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

} // namespace

// Strips the name from the left. "targetMaxSpeed" is not "own" but "target", then "Max", and the
// remaining "Speed" must equal a kind exactly. "ownSpeed" is refused, for it has neither "Max" nor
// "Current".
std::optional<SkillStat> SkillStat::named(std::string_view name, Character& caster, Character& target)
{
    static constexpr std::pair<std::string_view, Kind> KINDS[]{
        {"Health", Kind::Health}, {"Attack", Kind::Attack}, {"Defence", Kind::Defence}, {"Speed", Kind::Speed}};

    const bool isOwn = takePrefix(name, "own");
    if (!isOwn && !takePrefix(name, "target"))
        return {};
    const bool isMax = takePrefix(name, "Max");
    if (!isMax && !takePrefix(name, "Current"))
        return {};
    for (const auto& [kindName, kind] : KINDS) {
        if (name == kindName)
            return SkillStat(isOwn ? caster : target, kind, isMax);
    }
    return {};
}

std::optional<SkillStat> SkillStat::affectedBy(const Skill& skill, Character& caster, Character& target)
{
    const auto stat = named(skill.statAffected(), caster, target);
    if (!stat)
        Debug::logError("Skill " + skill.id() + " affects unknown stat: " + skill.statAffected());
    return stat;
}

// For a maximum, both values end at the new one: with a maximum speed of 10 and a current speed of
// 6, setting 15 makes both 15.
void SkillStat::setValue(double value) const
{
    // In this order, health is still held to the former maximum.
    writeCurrent(value);
    if (_isMax)
        writeMax(value);
}

// Here the maximum goes first, the reverse of setValue(). Taking 5 from a maximum speed of 15 and
// a current speed of 12 leaves 10 and 7. A fighter without health still gets its other stats and
// its maximum health corrected.
void SkillStat::subtract(double difference) const
{
    if (_isMax)
        writeMax(read(true) - difference);
    if (_kind != Kind::Health || _fighter->hasHealth())
        writeCurrent(read(false) - difference);
}

double SkillStat::read(bool max) const
{
    const auto& stats = _fighter->stats();
    switch (_kind) {
    case Kind::Health: return max ? stats.maxHealth : stats.currentHealth;
    case Kind::Attack: return max ? stats.maxAttack : stats.currentAttack;
    case Kind::Defence: return max ? stats.maxDefence : stats.currentDefence;
    case Kind::Speed: return max ? stats.maxSpeed : stats.currentSpeed;
    }
    // Reached only by a value outside the enum, as the four kinds return above.
    return NaN;
}

void SkillStat::writeCurrent(double value) const
{
    auto& stats = _fighter->stats();
    switch (_kind) {
    // Health goes through the fighter's own setter, while the other stats are plain writes. Speed
    // alone keeps its fraction.
    case Kind::Health: _fighter->setCurrentHealth(value); break;
    case Kind::Attack: stats.currentAttack = toInt(value); break;
    case Kind::Defence: stats.currentDefence = toInt(value); break;
    case Kind::Speed: stats.currentSpeed = value; break;
    }
}

void SkillStat::writeMax(double value) const
{
    auto& stats = _fighter->stats();
    switch (_kind) {
    case Kind::Health: stats.maxHealth = toInt(value); break;
    case Kind::Attack: stats.maxAttack = toInt(value); break;
    case Kind::Defence: stats.maxDefence = toInt(value); break;
    case Kind::Speed: stats.maxSpeed = value; break;
    }
}

} // namespace tarrowind
