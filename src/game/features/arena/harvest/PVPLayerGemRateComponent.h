#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

struct PvPMapLayer;

/// The gems that a PvP layer yields in a day, on a badge.
class PVPLayerGemRateComponent final : public SpriteBase {
public:
    static constexpr double WIDTH = 200;

    PVPLayerGemRateComponent();

    void setData(const PvPMapLayer& layer);

protected:
    void onInitialize() override;

private:
    std::string _figureText;
    std::shared_ptr<Label> _figure;
    std::shared_ptr<Label> _perDay;
};

} // namespace tarrowind
