#pragma once

#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

/// Base of the popups about a currency that is short: the standard frame with a title and a close button.
class CurrencyPopup : public PopupBase {
protected:
    /// `onCancel` follows a closing by the close button.
    explicit CurrencyPopup(std::string title, Callback<> onCancel = {});

    /// A centred, wrapping text under the title.
    std::shared_ptr<Label> addMessage(std::string text = {});

    void onInitialize() override;

private:
    std::string _title;
    Callback<> _onCancel;
};

} // namespace tarrowind
