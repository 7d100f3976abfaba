#pragma once

#include "game/ui/popups/ConfirmPopup.h"

namespace tarrowind {

/// Says that the gems do not pay for a continue or a refill. Its only way out is to the shop.
class BattleGoToStorePopup final : public ConfirmPopup {
public:
    BattleGoToStorePopup(std::string title, std::string message)
        : _title(std::move(title)), _message(std::move(message))
    {
    }

    /// When it has closed.
    Callback<> onGoToStoreClick;

protected:
    void onInitialize() override;
    void onConfirmButtonClicked() override { close(onGoToStoreClick); }

private:
    std::string _title;
    std::string _message;
};

} // namespace tarrowind
