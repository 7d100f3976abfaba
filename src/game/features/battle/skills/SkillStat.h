#pragma once

#include <optional>
#include <string_view>

namespace tarrowind {

class Character;
class Skill;

/// One of the sixteen values that a skill's formula can name, from "ownCurrentHealth" to "targetMaxSpeed".
class SkillStat {
public:
    /// Absent for any other name.
    static std::optional<SkillStat> named(std::string_view name, Character& caster, Character& target);
    /// The one that the skill changes. An unknown name is reported.
    static std::optional<SkillStat> affectedBy(const Skill& skill, Character& caster, Character& target);

    double value() const { return read(_isMax); }
    /// A maximum takes the current value with it.
    void setValue(double value) const;
    /// The same; but health is not given back to the dead.
    void subtract(double difference) const;

private:
    enum class Kind { Health, Attack, Defence, Speed };

    SkillStat(Character& fighter, Kind kind, bool isMax) : _fighter(&fighter), _kind(kind), _isMax(isMax) {}

    double read(bool max) const;
    void writeCurrent(double value) const;
    void writeMax(double value) const;

    Character* _fighter;
    Kind _kind;
    bool _isMax;
};

} // namespace tarrowind
