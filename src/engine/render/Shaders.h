#pragma once

#include <string>

/// The sources of the renderer's programs.
namespace tarrowind::shaders {

/// A batch pays only for the textures and masks that it has: each combination is a program of its own.
std::string batchVertex(int numMasks);
std::string batchFragment(int numTextures, int numMasks);

/// Covers the target; the three below go with it.
extern const char* const PASS_VERTEX;
extern const char* const COLOR_MATRIX;
extern const char* const BLUR;
extern const char* const BACKDROP;
extern const char* const COPY;

} // namespace tarrowind::shaders
