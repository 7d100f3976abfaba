#pragma once

#include <string>

namespace tarrowind::assetbuilder {

/// Channels from 0 to 1, not premultiplied.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    /// Reads #rgb, #rgba, #rrggbb or #rrggbbaa.
    static Color parse(const std::string& text);
    std::string text() const;

    Color mixedWith(const Color& other, double share) const
    {
        const auto mix = [share](double from, double to) { return from + (to - from) * share; };
        return {mix(red, other.red), mix(green, other.green), mix(blue, other.blue), mix(alpha, other.alpha)};
    }

    /// Light is warm and shadow is cool, which keeps shaded colours from turning grey.
    Color lighter(double share) const { return mixedWith({1, 0.98, 0.9, alpha}, share); }
    Color darker(double share) const { return mixedWith({0.05, 0.03, 0.11, alpha}, share); }
};

} // namespace tarrowind::assetbuilder
