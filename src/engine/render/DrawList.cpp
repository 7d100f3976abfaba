#include "engine/render/DrawList.h"

#include <algorithm>

namespace tarrowind {

PixelBox PixelBox::everything()
{
    constexpr float FAR = 1 << 20;
    return {-FAR, -FAR, FAR, FAR};
}

PixelBox PixelBox::of(const Rect& rect)
{
    return {float(rect.x), float(rect.y), float(rect.right()), float(rect.bottom())};
}

void DrawList::clear()
{
    _batches.clear();
    _numQuads = 0;
    setMasks({});
}

void DrawList::setMasks(const MaskStack& masks)
{
    _masks = masks;
    _masksChanged = true;
}

PixelBox DrawList::bounds() const
{
    PixelBox all = _batches.empty() ? PixelBox{} : _batches.front().bounds;
    for (const Batch& batch : _batches)
        all = all.united(batch.bounds);
    return all;
}

void DrawList::add(const Corners& corners, const TextureBinding& texture, BlendMode blendMode, const PixelBox& box,
                   const PixelBox& clip, bool isCut)
{
    if (isOpaqueAndUpright(corners, texture, blendMode))
        coverWith(box);
    const auto slot = static_cast<float>(place(texture, blendMode, box, clip, isCut));
    Corners& quad = nextQuad();
    quad = corners;
    for (Vertex& vertex : quad)
        vertex.slot = slot;
}

void DrawList::coverWith(const PixelBox& box)
{
    // What an opaque quad covers whole cannot show, so a screen under an opaque overlay or an opaque picture neither
    // costs the GPU nor makes a frame differ when it moves.
    if (_masks.size == 0 && !_batches.empty() && box.contains(bounds())) {
        _batches.clear();
        _numQuads = 0;
    }
}

bool DrawList::isOpaqueAndUpright(const Corners& corners, const TextureBinding& texture, BlendMode blendMode)
{
    const auto isOpaque = [](const Vertex& corner) { return corner.color[3] == 255; };
    // Upright, so that it fills its box exactly; the corners go top left, top right, bottom left, bottom right.
    const bool isUpright = corners[0].y == corners[1].y && corners[2].y == corners[3].y &&
                           corners[0].x == corners[2].x && corners[1].x == corners[3].x;
    return (texture == TextureBinding{} || texture.isOpaque) && blendMode == BlendMode::Normal &&
           std::ranges::all_of(corners, isOpaque) && isUpright;
}

void DrawList::grow()
{
    // Twice the room each time, so that a list soon stops growing.
    constexpr std::size_t FIRST_QUADS = 64;
    _quads.resize(std::max(FIRST_QUADS, 2 * _quads.size()));
}

bool operator==(const DrawList& one, const DrawList& other)
{
    return one._batches == other._batches && std::ranges::equal(one.quads(), other.quads()) &&
           one._masks == other._masks && one._masksChanged == other._masksChanged;
}

int DrawList::place(const TextureBinding& texture, BlendMode blendMode, const PixelBox& box, const PixelBox& clip,
                    bool isCut)
{
    // Only a quad that is really cut needs the scissor, so most clipped content joins its neighbours.
    const auto canJoin = [&](const Batch& batch) {
        const bool scissorSuits =
            isCut ? batch.scissor.contains(clip) && clip.contains(batch.bounds) : batch.scissor.contains(box);
        return scissorSuits && batch.blendMode == blendMode && batch.numQuads < MAX_BATCH_QUADS &&
               (!_masksChanged || batch.masks == _masks);
    };

    int slot = !_batches.empty() && canJoin(_batches.back()) ? slotIn(_batches.back(), texture, box.area()) : NO_SLOT;
    if (slot == NO_SLOT) {
        _batches.push_back({.firstQuad = static_cast<int>(_numQuads),
                            .blendMode = blendMode,
                            .scissor = PixelBox::everything(),
                            .masks = _masks,
                            .bounds = box});
        slot = 0;
    }
    _masksChanged = false;

    Batch& batch = _batches.back();
    if (slot == batch.numTextures)
        batch.textures[batch.numTextures++] = texture;
    if (isCut)
        batch.scissor = clip;
    count(batch, box);
    return slot;
}

int DrawList::slotIn(const Batch& batch, const TextureBinding& texture, float area)
{
    // A weak GPU samples all of a batch's textures for every pixel, so only small things share one.
    constexpr float MAX_WASTED_SAMPLES = 400'000;

    int slot = 0;
    while (slot < batch.numTextures && batch.textures[slot] != texture)
        ++slot;
    const int otherTextures = std::max(slot, batch.numTextures - 1);
    const bool pays = (batch.coverage + area) * static_cast<float>(otherTextures) <= MAX_WASTED_SAMPLES;
    return slot < MAX_TEXTURES && pays ? slot : NO_SLOT;
}

} // namespace tarrowind
