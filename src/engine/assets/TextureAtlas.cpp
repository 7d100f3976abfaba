/*
 * Builds an atlas in two stages: `AtlasFiles` parses the description into pixel regions, checks
 * each against the image and charges it to the shared budget, then `TextureAtlas` makes one
 * texture of the image and a part of it for each region. Both maps are ordered by name, which the
 * filling of `_parts` and the prefix search rely on. The charge moves along with the data and is
 * released when the atlas is disposed.
 */
#include "engine/assets/TextureAtlas.h"

#include "engine/assets/XmlReading.h"

#include <algorithm>

namespace tarrowind {
namespace {

/// The name with every run of digits padded to one length, so that plain text order is natural order.
std::string naturalSortKey(std::string_view name)
{
    // "tile2" becomes "tile0000000002" and so sorts before "tile0000000010". Longer runs of digits
    // stay as they are.
    constexpr std::size_t PADDED_DIGITS = 10;
    std::string key;
    while (!name.empty()) {
        const auto digits = std::min(name.find_first_not_of("0123456789"), name.size());
        if (digits > 0 && digits < PADDED_DIGITS)
            key.append(PADDED_DIGITS - digits, '0');
        // Text other than digits is copied one character at a time; taking at least one keeps the
        // loop moving.
        const auto taken = std::max<std::size_t>(digits, 1);
        key += name.substr(0, taken);
        name.remove_prefix(taken);
    }
    return key;
}

} // namespace

std::vector<std::shared_ptr<Texture>> texturesWithPrefix(const TexturesByName& textures, std::string_view prefix)
{
    // Names such as "a1" and "a01" get the same key, and a multimap keeps both.
    std::multimap<std::string, std::shared_ptr<Texture>> sorted;
    // Names that share a prefix lie side by side in the map, so the walk ends at the first that
    // lacks it. An empty prefix gives every texture.
    for (auto it = textures.lower_bound(prefix); it != textures.end() && it->first.starts_with(prefix); ++it)
        sorted.emplace(naturalSortKey(it->first), it->second);

    std::vector<std::shared_ptr<Texture>> found;
    for (const auto& [key, texture] : sorted)
        found.push_back(texture);
    return found;
}

std::uint64_t AtlasFiles::bytesOfRegion(std::string_view name)
{
    // A node of a tree map is its value and four words: colour, parent and children.
    constexpr std::uint64_t NODE = 4 * sizeof(void*);
    constexpr std::uint64_t REGION = sizeof(std::pair<const std::string, Rect>) + NODE;
    // A texture is made with its two counts of holders beside it.
    constexpr std::uint64_t PART = sizeof(std::pair<const std::string, std::shared_ptr<Texture>>) + NODE +
                                   sizeof(Texture) + 2 * sizeof(std::uint64_t);
    // The name counts twice, as it is a key both in `regions` and in the atlas's parts.
    return REGION + PART + 2 * name.size();
}

AtlasFiles::AtlasFiles(ImageFile image, std::string_view description, std::shared_ptr<AtlasMemory::Load> load)
    : image(std::move(image)), charge(std::move(load))
{
    pugi::xml_document document;
    for (const auto element : xml::parse(document, description, "TextureAtlas").children("SubTexture")) {
        const std::string name = element.attribute("name").value();
        const Rect region{xml::number(element, "x"), xml::number(element, "y"), xml::number(element, "width"),
                          xml::number(element, "height")};
        // A missing attribute reads as 0, so a region without a width is refused as empty.
        // `this->image` is needed because the parameter of that name has been moved from.
        if (region.isEmpty() || region.x < 0 || region.y < 0 || region.right() > this->image.width() ||
            region.bottom() > this->image.height())
            throw std::runtime_error("The region " + name + " does not lie within the image");
        // A repeated name takes the later region and is not charged again, as the map still holds
        // one entry for it.
        if (const auto held = regions.find(name); held != regions.end()) {
            held->second = region;
            continue;
        }
        // Charged before the entry is made, so a refusal comes before its memory is taken.
        if (!charge.grow(bytesOfRegion(name)))
            throw std::runtime_error("The atlas's regions would take what all atlases keep past " + charge.pastWhat());
        regions.emplace(name, region);
    }
}

// Without mip-maps, in which neighbours would bleed into each other.
TextureAtlas::TextureAtlas(AtlasFiles files, double scale)
    : _texture(std::move(files.image).toTexture({.scale = scale})), _charge(std::move(files.charge))
{
    // Regions are in pixels and the texture's parts in points: at a scale of 2, x 64 and width 32
    // become 32 and 16.
    const Matrix toPoints{.a = 1 / scale, .d = 1 / scale};
    // `regions` has the same order as `_parts`, so each name belongs at the end and the hint
    // spares a search.
    for (const auto& [name, region] : files.regions)
        _parts.emplace_hint(_parts.end(), name, Texture::fromTexture(*_texture, toPoints.apply(region)));
}

std::shared_ptr<Texture> TextureAtlas::getTexture(std::string_view name) const
{
    const auto found = _parts.find(name);
    return found == _parts.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(std::string_view prefix) const
{
    return texturesWithPrefix(_parts, prefix);
}

void TextureAtlas::onDispose()
{
    _parts.clear();
    _charge.release();
    _texture->dispose();
    Object::onDispose();
}

} // namespace tarrowind
