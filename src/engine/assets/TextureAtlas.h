#pragma once

#include "engine/assets/AtlasMemory.h"
#include "engine/assets/ImageFile.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarrowind {

using TexturesByName = std::map<std::string, std::shared_ptr<Texture>, std::less<>>;

/// The textures whose names begin with `prefix`, in natural order: "tile2" before "tile10".
std::vector<std::shared_ptr<Texture>> texturesWithPrefix(const TexturesByName& textures, std::string_view prefix);

/// An atlas's image and its description, read and checked. A plain value, so a worker may make one.
struct AtlasFiles {
    /// The bytes of a description, weighed before it is read: forty times the sample art's largest (23 KB, the world
    /// map's tiles).
    static constexpr std::uint64_t MAX_DESCRIPTION_BYTES = 1 << 20;

    /// What a region takes, here and as its atlas's texture, counted against the budget of all atlases.
    static std::uint64_t bytesOfRegion(std::string_view name);

    /// Throws `std::runtime_error` for a broken description, also one whose regions would take what all atlases
    /// keep past its budget (`AtlasMemory`), or what the atlases of its load keep past what one load may, before
    /// more of it is built.
    AtlasFiles(ImageFile image, std::string_view description, std::shared_ptr<AtlasMemory::Load> load = nullptr);

    ImageFile image;
    /// In pixels.
    std::map<std::string, Rect> regions;
    /// What the regions take of the budget of all atlases, which the atlas takes over.
    AtlasMemory::Charge charge;
};

/// Named parts of one texture. Disposing it frees the pixels at once; merely letting go of it leaves them
/// to the parts that are still in use.
class TextureAtlas final : public Object {
public:
    /// `scale` is in pixels per point.
    TextureAtlas(AtlasFiles files, double scale);

    /// Null for an unknown name.
    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix) const;
    const TexturesByName& textures() const { return _parts; }

private:
    void onDispose() override;

    std::shared_ptr<Texture> _texture;
    TexturesByName _parts;
    AtlasMemory::Charge _charge;
};

} // namespace tarrowind
