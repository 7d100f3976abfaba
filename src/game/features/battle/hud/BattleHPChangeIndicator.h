#pragma once

#include "engine/display/Container.h"

#include <cstdint>
#include <string>

namespace tarrowind {

/// The number that floats over a fighter whose health has changed. It removes itself.
class BattleHPChangeIndicator final : public Container {
public:
    static constexpr std::uint32_t DAMAGE_COLOUR = 0xFF8080;
    static constexpr std::uint32_t HEALING_COLOUR = 0x46CC7C;
    static constexpr std::uint32_t BONUS_DAMAGE_COLOUR = 0xE8BA52;

    explicit BattleHPChangeIndicator(bool isFacingRight);

    /// A positive amount is a loss. The greater its share of the fighter's health, the larger and longer it shows.
    void showHPChange(double amount, bool isBonusDamage, double ratio);

private:
    static std::uint32_t colourOf(double amount, bool isBonusDamage);
    std::string textOf(double amount) const;
    void write(const std::string& text, std::uint32_t colour);

    std::shared_ptr<Container> _number;
    int _total = 0;
    /// In degrees.
    double _tilt;
    double _drift;
};

} // namespace tarrowind
