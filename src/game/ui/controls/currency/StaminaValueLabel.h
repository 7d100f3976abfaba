#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

/// A stamina price, "X5", on a strip that fades away from its icon.
class StaminaValueLabel : public SpriteBase {
public:
    StaminaValueLabel();

    void setAmount(double amount);

private:
    static constexpr Size STRIP_SIZE{85, 50};
    static constexpr std::uint32_t STRIP_COLOR = 0x1F5A92;

    std::shared_ptr<Label> _amountLabel;
};

} // namespace tarrowind
