#pragma once

#include "engine/ui/LayoutGroup.h"

namespace tarrowind {

class Label;

/// A refill button under a box that shows its price.
class RefillButton final : public LayoutGroup {
public:
    enum Kind { GEMS, COINS };

    explicit RefillButton(Kind kind);

    Signal<> refillButtonTriggeredSignal;

    int amount() const { return _amount; }
    void setAmount(int amount);

private:
    std::shared_ptr<Label> _amountLabel;
    int _amount = 0;
};

} // namespace tarrowind
