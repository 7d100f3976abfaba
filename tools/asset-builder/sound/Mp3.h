#pragma once

#include <span>
#include <string>

namespace tarrowind::assetbuilder {

/// Mono samples as the bytes of an MP3 file.
std::string encodeMp3(std::span<const float> samples, int sampleRate);

} // namespace tarrowind::assetbuilder
