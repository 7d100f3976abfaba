#pragma once

#include "base/Object.h"
#include "proto/Tarot.h"

#include <map>
#include <optional>

namespace tarrowind {

/// Which battle service carries out a tarot card.
enum class TarotServiceClass { Death, Fool, Magician, HighPriestess, Empress, Hierophant, Strength, Tower, Moon };

/// The named numbers and formula texts that tune one tarot card.
class TarotProperties {
public:
    /// Absent for a text that is not a JSON object.
    static std::optional<TarotProperties> parse(std::string_view json);

    bool has(std::string_view name) const { return _values.contains(name); }
    /// NaN for a property that is missing or is no number.
    double number(std::string_view name) const;
    /// Empty for a missing property.
    std::string text(std::string_view name) const;

    /// Fills "{name}%" with the percentage and "{name}" with the value.
    std::string fillIn(std::string text) const;

private:
    std::map<std::string, std::string, std::less<>> _values;
};

/// A power that is taken into battle, with uses that come back over time.
class TarotCard : public Object {
public:
    static constexpr char DEATH[] = "death";
    static constexpr char THE_FOOL[] = "theFool";
    static constexpr char THE_MAGICIAN[] = "theMagician";
    static constexpr char THE_HIGH_PRIESTESS[] = "theHighPriestess";
    static constexpr char THE_EMPRESS[] = "theEmpress";
    static constexpr char THE_EMPEROR[] = "theEmperor";
    static constexpr char THE_HIEROPHANT[] = "theHierophant";
    static constexpr char STRENGTH[] = "strength";
    static constexpr char THE_TOWER[] = "theTower";
    static constexpr char THE_MOON[] = "theMoon";

    /// Throws for an id that the content lacks.
    TarotCard(std::string_view id, bool unlocked);

    const proto::Text& id() const { return _template.id; }
    bool unlocked() const { return _unlocked; }
    void setUnlocked(bool unlocked) { _unlocked = unlocked; }
    int maxAmount() const { return _template.maxAmount; }
    /// Minutes for each use.
    int refillRate() const { return _template.refillRate; }
    const std::optional<TarotProperties>& properties() const { return _properties; }

    /// Whether the player sets it off with a button, rather than its acting by itself.
    bool isActivated() const { return _isActivated; }
    std::optional<TarotServiceClass> serviceClass() const { return _serviceClass; }

    std::string name() const;
    std::string flavorText() const;
    const std::string& description() const;

    int numCardsLeft() const;
    /// The time until the next use comes back.
    std::string timeLeftStr() const;

protected:
    void onDispose() override;

private:
    proto::TarotTemplateTO _template;
    std::optional<TarotProperties> _properties;
    std::optional<TarotServiceClass> _serviceClass;
    mutable std::optional<std::string> _description;
    bool _unlocked;
    bool _isActivated = false;
};

} // namespace tarrowind
