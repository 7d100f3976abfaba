#pragma once

#include "engine/animation/Animatable.h"
#include "engine/display/Container.h"

namespace tarrowind {

class Quad;

/// The sky: two bands of colour that follow the in-game time of day.
class WorldMapBackground : public Container, public Animatable {
public:
    WorldMapBackground(double width, double height);

    /// Where the bands meet, as a share of the height.
    void setMiddleColorPosition(double position);

    void advanceTime(double seconds) override;

protected:
    void onArrival() override;

private:
    /// A colour at the turn of the day, and half a day later.
    struct DayColors {
        std::uint32_t outer;
        std::uint32_t middle;

        std::uint32_t at(int index) const;
    };

    static constexpr int NUM_GRADIENTS = 200;
    static constexpr DayColors UPPER{0x272E3C, 0x352731};
    static constexpr DayColors MIDDLE{0x685B71, 0x48434E};
    static constexpr DayColors LOWER{0xA67C7E, 0xA26767};

    static void paint(Quad& band, std::uint32_t top, std::uint32_t bottom);

    double _height;
    std::shared_ptr<Quad> _upperBand;
    std::shared_ptr<Quad> _lowerBand;
    std::optional<int> _colorIndex;
};

} // namespace tarrowind
