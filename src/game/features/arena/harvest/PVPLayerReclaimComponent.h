#pragma once

#include "game/ui/SpriteBase.h"

#include <optional>

namespace tarrowind {

class ProgressBar;

/// How much of a day the player held a layer that he has lost, and the gems that share is worth.
class PVPLayerReclaimComponent final : public SpriteBase {
public:
    static constexpr double WIDTH = 247;

    PVPLayerReclaimComponent();

    double minimum() const { return _minimum; }
    void setMinimum(double minimum);
    double maximum() const { return _maximum; }
    void setMaximum(double maximum);
    /// The share of a day held, from 0 to 1. Setting it also words the caption anew.
    double value() const { return _value; }
    void setValue(double value);
    /// The layer's daily gems. Shown only once the next value is set, so set this first.
    std::optional<int> totalGemAmount() const { return _totalGemAmount; }
    void setTotalGemAmount(int total) { _totalGemAmount = total; }

    /// What the caption says for a total and a share: the gems to reclaim, when there is at least one.
    static std::string caption(std::optional<int> totalGemAmount, double value);

protected:
    void onInitialize() override;

private:
    double _minimum = 0;
    double _maximum = 1;
    double _value = 0;
    std::optional<int> _totalGemAmount;
    std::shared_ptr<Label> _caption;
    std::shared_ptr<ProgressBar> _bar;
};

} // namespace tarrowind
