/*
 * Declares a dialog with two answers, where each click runs a virtual handler that closes the
 * popup with the matching callback.
 */
#pragma once

#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

/// A yes-or-no question. Either callback runs when the dialog has animated out. It needs the lobby pack.
class ConfirmOrCancelPopup : public PopupBase {
public:
    ConfirmOrCancelPopup(std::string text, Callback<> confirmCallback, Callback<> cancelCallback = {},
                         std::string textBelow = {});

protected:
    // An override replaces the closing as well: it has to call close() or this version if the
    // popup is to go away.
    virtual void onConfirmButtonClicked() { close(_confirmCallback); }
    virtual void onCancelButtonClicked() { close(_cancelCallback); }

    void onInitialize() override;
    void onAddedToStage() override;
    void setUpLayout() override;

    std::string _text;
    std::string _textBelow;
    Callback<> _confirmCallback;
    Callback<> _cancelCallback;
    std::shared_ptr<Button> _confirmButton;
    std::shared_ptr<Button> _cancelButton;
    std::shared_ptr<Label> _titleLabel;
    std::shared_ptr<Label> _textBelowLabel;
    // Null until the popup is added to the stage, which setUpLayout() uses as its sign that the
    // labels exist.
    std::shared_ptr<DisplayObject> _titleDivider;

private:
    std::shared_ptr<Label> createTextLabel(const std::string& text);
};

} // namespace tarrowind
