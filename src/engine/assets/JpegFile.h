#pragma once

#include "base/Bytes.h"
#include "engine/assets/ImageHeader.h"
#include "engine/render/Bitmap.h"

namespace tarrowind {

/// Decodes a JPEG that its header has measured, as nothing but a JPEG, and only at the size measured. The decoder's
/// own memory and the scans of a progressive file are bounded, as a few bytes could otherwise ask for several times
/// the picture's memory, or for a pass over the whole picture for each of thousands of scans. Throws
/// `std::runtime_error` for a file that does not read or goes beyond them.
Bitmap decodeJpeg(ByteView file, const ImageHeader& header);

} // namespace tarrowind
