#pragma once

#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

class Image;
class TextInput;

/// Warns that a reset loses everything, and lets it go ahead only once the player has typed back the four-digit
/// code that it shows. The code is drawn once, when the popup is made.
class ResetUserWarningPopUp : public PopupBase {
public:
    /// Either may be empty. `onReset` may run again a second after each press, as long as the code still fits.
    ResetUserWarningPopUp(Callback<> onCancel, Callback<> onReset);

    int securityCode() const { return _securityCode; }
    /// With leading zeros: "0007".
    std::string securityCodeText() const;

protected:
    void onInitialize() override;
    void onDispose() override;

private:
    static constexpr int CODE_LENGTH = 4;
    static constexpr double CODE_SIZE = 56;
    static constexpr double RESET_HOLD_SECONDS = 1;

    bool typedCodeFits() const;
    void checkCode();
    void reset();
    void cancel();

    Callback<> _onCancel;
    Callback<> _onReset;
    int _securityCode;
    std::shared_ptr<TextInput> _codeInput;
    std::shared_ptr<DisplayObject> _tick;
    std::shared_ptr<Button> _resetButton;
    Scope _resetHold{*this};
    bool _isHeld = false;
};

} // namespace tarrowind
