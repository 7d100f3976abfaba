#pragma once

#include "game/rpc/RpcPopups.h"

namespace tarrowind {

/// Opens the generic dialogs for the request manager, which knows no views.
class RpcPopupPresenter final : public RpcPopups {
public:
    void showErrorPopup(const ErrorNotice& notice, Callback<> onClosed) override;
    void showRpcErrorPopup(const ErrorNotice& notice) override;
    void showVersionUpgradePopup() override;
};

} // namespace tarrowind
