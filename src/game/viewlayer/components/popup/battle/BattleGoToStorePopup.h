#pragma once

#include "game/viewlayer/components/popup/ConfirmWithCloseButton.h"

namespace tarrowind {

/// Says that the gems do not pay for a continue, and offers the shop.
class BattleGoToStorePopup final : public ConfirmWithCloseButton {
public:
    BattleGoToStorePopup(std::string title, std::string message)
        : ConfirmWithCloseButton({}, std::move(title), std::move(message))
    {
    }

    /// When it has closed.
    Callback<> onGoToStoreClick;

private:
    void onConfirmButtonClicked() override { close(onGoToStoreClick); }
};

} // namespace tarrowind
