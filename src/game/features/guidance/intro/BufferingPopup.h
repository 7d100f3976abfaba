#pragma once

#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

/// Covers the game while the intro's first picture is on its way.
class BufferingPopup final : public PopupBase {
public:
    BufferingPopup();

protected:
    void onInitialize() override;

private:
    static constexpr double MARGIN = 25;
};

} // namespace tarrowind
