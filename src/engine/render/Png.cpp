/*
 * Wraps a bitmap's pixels in an SDL surface without copying them and writes that as a PNG, turning
 * a failure to make or save the surface into an exception.
 */
#include "engine/render/Png.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace tarrowind {

void saveAsPng(const Bitmap& bitmap, const std::filesystem::path& file)
{
    // A bare name such as `shot.png` has an empty parent path; made absolute, it has a real
    // folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());

    // SDL only reads the pixels, but has no surface that says so.
    auto* pixels = const_cast<std::uint8_t*>(bitmap.pixels.data());
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width, bitmap.height, 8 * Bitmap::BYTES_PER_PIXEL,
                                           bitmap.width * Bitmap::BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
}

} // namespace tarrowind
