#pragma once

#include <memory>
#include <string_view>

namespace tarrowind {

class Texture;

/// A magenta square with the name on it, to stand in for a texture that is missing.
std::shared_ptr<Texture> makePlaceholderTexture(std::string_view name);

} // namespace tarrowind
