#pragma once

#include "base/Object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <variant>

namespace tarrowind {

/// Changes how an object and all its children look: `object.setFilter(BlurFilter::createDropShadow(2))`.
/// Objects may share one. The result is kept until the content or the filter changes, and a disposed
/// filter has no effect.
class Filter : public Object {
public:
    /// Three rows (red, green, blue) of three factors and an offset, on colours from 0 to 1.
    using ColorMatrix = std::array<double, 12>;

    /// A blurred copy of the content.
    struct Blur {
        double blurX = 1;
        double blurY = 1;
        /// Whether the copy is a silhouette in `color` behind the content, instead of replacing it.
        bool isBackdrop = false;
        std::uint32_t color = 0;
        double alpha = 1;
        double offsetX = 0;
        double offsetY = 0;
        /// Pixels per point of the copy.
        double resolution = 0.5;

        friend bool operator==(const Blur&, const Blur&) = default;
    };

    using Effect = std::variant<ColorMatrix, Blur>;

    virtual Effect effect() const = 0;
};

/// Recolours its content. Adjustments add up.
class ColorMatrixFilter : public Filter {
public:
    /// Adds `amount` of full intensity to red, green and blue: -1 gives black and 1 white.
    void adjustBrightness(double amount);
    /// -1 gives grey; positive amounts strengthen the colours.
    void adjustSaturation(double amount);
    void reset() { _matrix = IDENTITY; }

    Effect effect() const override { return _matrix; }

private:
    static constexpr int COLUMNS = 4;
    static constexpr int OFFSET_COLUMN = 3;
    static constexpr ColorMatrix IDENTITY{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};

    ColorMatrix _matrix = IDENTITY;
};

/// A blur, a glow or a drop shadow. One unit of blur is a soft edge of a few points.
class BlurFilter : public Filter {
public:
    static constexpr double DOWN_AND_RIGHT = 0.785;

    static std::shared_ptr<BlurFilter> createGlow(std::uint32_t color, double alpha = 1, double blur = 1,
                                                  double resolution = 0.5);
    static std::shared_ptr<BlurFilter> createDropShadow(double distance = 4, double angle = DOWN_AND_RIGHT,
                                                        std::uint32_t color = 0x000000, double alpha = 0.5,
                                                        double blur = 1);

    explicit BlurFilter(const Blur& blur) : _blur(blur) {}

    double blurX() const { return _blur.blurX; }
    double blurY() const { return _blur.blurY; }
    void setBlurX(double blur) { _blur.blurX = blur; }
    void setBlurY(double blur) { _blur.blurY = blur; }

    /// Both axes at once, for tweens.
    double blur() const { return _blur.blurX; }
    void setBlur(double blur) { _blur.blurX = _blur.blurY = blur; }

    Effect effect() const override { return _blur; }

private:
    Blur _blur;
};

} // namespace tarrowind
