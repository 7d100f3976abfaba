#pragma once

#include "engine/render/Bitmap.h"

#include <filesystem>

namespace tarrowind {

/// Writes an opaque bitmap, such as a screenshot, making the folder if need be. Throws `std::runtime_error`.
void saveAsPng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace tarrowind
