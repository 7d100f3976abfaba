#pragma once

#include "base/Callback.h"

#include <string>

namespace tarrowind {

/// What an error popup shows. The texts are already in the player's language.
struct ErrorNotice {
    std::string title;
    std::string message;
    std::string buttonText;
    std::string imagePath;
};

/// The modal popups that the request manager opens. The view layer implements this.
class RpcPopups {
public:
    virtual ~RpcPopups() = default;

    /// An `ErrorPopup` with a confirm button. `onClosed` must follow however the popup goes.
    virtual void showErrorPopup(const ErrorNotice& notice, Callback<> onClosed) = 0;

    /// An `RpcErrorPopup`, which halts the game, and reloads it when it closes.
    virtual void showRpcErrorPopup(const ErrorNotice& notice) = 0;

    virtual void showVersionUpgradePopup() = 0;
};

} // namespace tarrowind
