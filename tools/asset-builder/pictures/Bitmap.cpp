/*
 * Wraps a cairo image surface that can be drawn on, read by rows, cut, measured and encoded as
 * PNG. Pixels are reached in two ways, through cairo's own drawing and straight through `row`, and
 * cairo has to be told of direct writes before it uses the surface again. The methods are const
 * because they leave the pointer alone, though the pixels behind it can change.
 */
#include "asset-builder/pictures/Bitmap.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <stdexcept>

namespace tarrowind::assetbuilder {

Bitmap::Bitmap(int width, int height)
    : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy)
{
    // Cairo reports failure by a surface in an error state, not by null, and accepts a size of
    // zero, which is refused here.
    if (width <= 0 || height <= 0 || cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a picture of " + std::to_string(width) + "x" + std::to_string(height));
}

Bitmap Bitmap::fromSvg(const std::string& svg, int width, int height)
{
    Bitmap bitmap(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    // Without a handle, `error` already holds the reason. Otherwise the handle is released before
    // anything is thrown.
    if (handle) {
        rsvg_handle_render_document(handle, bitmap.canvas().get(), &viewport, &error);
        g_object_unref(handle);
    }
    if (error) {
        const std::string reason = error->message;
        g_error_free(error);
        throw std::runtime_error("cannot draw: " + reason);
    }
    return bitmap;
}

std::span<uint32_t> Bitmap::row(int y) const
{
    // The stride is in bytes and may be more than four times the width, so the offset is added
    // before the cast to pixels.
    auto* bytes = cairo_image_surface_get_data(surface()) + y * cairo_image_surface_get_stride(surface());
    return {reinterpret_cast<uint32_t*>(bytes), static_cast<size_t>(width())};
}

Canvas Bitmap::canvas() const
{
    cairo_surface_mark_dirty(surface()); // Pixels may have been written through row().
    return {cairo_create(surface()), cairo_destroy};
}

Bitmap Bitmap::part(const Box& box) const
{
    // The box must lie within the picture and have some area, as the constructor throws on an
    // empty one.
    Bitmap result(box.width, box.height);
    for (int y = 0; y < box.height; ++y)
        std::ranges::copy(row(box.y + y).subspan(box.x, box.width), result.row(y).begin());
    cairo_surface_mark_dirty(result.surface());
    return result;
}

Box Bitmap::visibleBox() const
{
    // The edges start inside out, so the first pixel that shows sets them all. `right` and
    // `bottom` lie one past the last pixel: a lone pixel at 3,4 gives 3,4 and 4,5, so a box of
    // 1x1.
    int left = width();
    int top = height();
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height(); ++y) {
        const auto pixels = row(y);
        for (int x = 0; x < std::ssize(pixels); ++x) {
            // Colours are premultiplied, so a fully transparent pixel is 0 as a whole.
            if (pixels[x] == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? Box{} : Box{left, top, right - left, bottom - top};
}

std::string Bitmap::png() const
{
    std::string bytes;
    // Captures nothing, so that it converts to the plain function pointer cairo takes; the string
    // comes in through `target`.
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface(), append, &bytes) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode a picture");
    return bytes;
}

} // namespace tarrowind::assetbuilder
