#pragma once

#include "base/Bytes.h"
#include "engine/assets/ImageHeader.h"
#include "engine/render/Bitmap.h"

namespace tarrowind {

/// Decodes a GIF that its header has measured, as nothing but a GIF: its first frame, at the frame's own size, which
/// is what a GIF shows when it does not move. The frame is held to the size measured before its pixels take any
/// memory. Throws `std::runtime_error` for a file that does not read, or whose frame is larger than measured.
Bitmap decodeGif(ByteView file, const ImageHeader& header);

} // namespace tarrowind
