#pragma once

#include "game/ui/popups/ConfirmPopup.h"

namespace tarrowind {

/// One or two texts to confirm, or to dismiss with a button over the corner.
class ConfirmWithCloseButton : public ConfirmPopup {
public:
    ConfirmWithCloseButton(Callback<> confirmCallback, std::string textOne, std::string textTwo = {},
                           bool showCloseButton = true);

protected:
    void onInitialize() override;
    void onConfirmButtonClicked() override { close(_confirmCallback); }

private:
    void addUnthemedCloseButton();
    std::shared_ptr<Label> addText(const std::string& text);

    Callback<> _confirmCallback;
    std::string _textOne;
    std::string _textTwo;
    bool _showCloseButton;
};

} // namespace tarrowind
