#pragma once

#include "game/viewlayer/components/popup/ConfirmOrCancelPopup.h"

namespace tarrowind {

/// Offers a continue for gems. A plain question, until it gets its own look.
class DefeatPopup final : public ConfirmOrCancelPopup {
public:
    DefeatPopup() : ConfirmOrCancelPopup({}, {}) {}

    /// The popup stays open.
    Signal<> onContinueClicked;
    /// When it has closed.
    Signal<> onRetreatClicked;

    void setValues(double price) { _text = "X" + numberText(price); }

private:
    void onConfirmButtonClicked() override { onContinueClicked.dispatch(); }
    void onCancelButtonClicked() override
    {
        close([this] { onRetreatClicked.dispatch(); });
    }
};

} // namespace tarrowind
