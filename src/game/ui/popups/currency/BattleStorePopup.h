#pragma once

#include "game/ui/popups/PopupBase.h"

#include <functional>

namespace tarrowind {

/// The shop in a popup, over a battle's end or wherever the player must come back to what he was doing.
class BattleStorePopup final : public PopupBase {
public:
    /// Makes the shop to show inside, which runs `close` when its close button is tapped. The shop's feature gives
    /// it at start.
    using ContentFactory = std::function<std::shared_ptr<DisplayObject>(Callback<> close)>;
    static ContentFactory& contentFactory();

    BattleStorePopup();

    /// Once the popup has closed; it may stay unset.
    Callback<> onClosed;

protected:
    void onInitialize() override;
    void onDispose() override;

private:
    std::shared_ptr<DisplayObject> _content;
};

} // namespace tarrowind
