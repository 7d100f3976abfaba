#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace tarrowind::assetbuilder {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Premultiplied ARGB pixels. Copies share them.
class Bitmap {
public:
    /// Transparent.
    Bitmap(int width, int height);
    static Bitmap fromSvg(const std::string& svg, int width, int height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    std::span<uint32_t> row(int y) const;
    cairo_surface_t* surface() const { return _surface.get(); }
    Canvas canvas() const;

    Bitmap part(const Box& box) const;
    /// The smallest box around all that shows; empty when nothing does.
    Box visibleBox() const;
    std::string png() const;

private:
    std::shared_ptr<cairo_surface_t> _surface;
};

} // namespace tarrowind::assetbuilder
