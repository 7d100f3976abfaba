#pragma once

#include "engine/context/Mediator.h"
#include "game/ui/popups/ErrorPopup.h"

namespace tarrowind {

/// Halts the game while its popup shows, and reloads it afterwards.
class RpcErrorPopupMediator final : public Mediator<RpcErrorPopup> {
protected:
    void initialize() override;

private:
    static constexpr double RELOAD_DELAY_MILLISECONDS = 10;

    void onPopUpClose();

    Inject<Injector> _injector{*this};
};

} // namespace tarrowind
