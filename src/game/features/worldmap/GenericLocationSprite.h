#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

class Image;

/// A side location's icon, which floats over a glowing platform.
class GenericLocationSprite : public SpriteBase {
public:
    explicit GenericLocationSprite(const std::string& iconName = "location-icon");

    void setPlatformColour(std::uint32_t colour);

    /// After `delay`, from 0 up to 1 second, so that neighbours don't move in step.
    void startAnimation(double delay);
    void stopAnimation();

protected:
    void onDeparture() override;

private:
    static constexpr double PLATFORM_GAP = 15;
    static constexpr double FLOAT_DEPTH = 8;
    static constexpr double FLOAT_TIME = 2;
    static constexpr double REST_TIME = 1;
    static constexpr double DIM_PLATFORM_ALPHA = 0.4;

    std::shared_ptr<Image> _platform;
    std::shared_ptr<Image> _icon;
};

} // namespace tarrowind
