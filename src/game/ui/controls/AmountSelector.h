#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/controls/Button.h"

#include <limits>

namespace tarrowind {

class Label;

/// The plus or the minus of an `AmountSelector`.
class IncreaseDecreaseButton : public Button {
public:
    explicit IncreaseDecreaseButton(bool isIncrease);
};

/// A number between a minus and a plus button.
class AmountSelector : public LayoutGroup {
public:
    explicit AmountSelector(double width = MIN_WIDTH, int step = 1);

    /// Whenever the amount is set, also to the value that it had.
    Signal<int> amountChangedSignal;

    int currentAmount() const { return _currentAmount; }
    void setCurrentAmount(double amount);
    int minimumAmount() const { return _minimumAmount; }
    void setMinimumAmount(int amount);
    int maximumAmount() const { return _maximumAmount; }
    void setMaximumAmount(int amount);

private:
    static constexpr double MIN_WIDTH = 100;

    std::shared_ptr<Label> _amountLabel;
    int _currentAmount = 0;
    int _minimumAmount = std::numeric_limits<int>::min();
    int _maximumAmount = std::numeric_limits<int>::max();
};

} // namespace tarrowind
