#include "engine/render/DrawList.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

namespace {

using Corners = DrawList::Corners;
using Batch = DrawList::Batch;

/// Finds the batch of each quad of a list that is walked in order, from either end.
class BatchFinder {
public:
    BatchFinder(const std::vector<Batch>& batches, bool fromTheEnd)
        : _batches(batches), _at(fromTheEnd && !batches.empty() ? batches.size() - 1 : 0)
    {
    }

    const Batch& of(std::size_t quad)
    {
        while (quad >= std::size_t(_batches[_at].firstQuad + _batches[_at].numQuads))
            ++_at;
        while (quad < std::size_t(_batches[_at].firstQuad))
            --_at;
        return _batches[_at];
    }

private:
    const std::vector<Batch>& _batches;
    std::size_t _at;
};

/// Whether two quads give the same pixels: the same corners with the same texture, drawn in the same state. Their
/// batches may differ otherwise, and so may the texture's slot in them: a batch of more textures samples the same
/// texel of it, as a texture that one quad more takes a slot before it moves the slots of the quads after it.
bool drawsAlike(const Corners& one, const Batch& oneBatch, const Corners& other, const Batch& otherBatch)
{
    const auto slotOf = [](const Corners& quad) {
        return static_cast<std::size_t>(std::clamp(toInt(quad[0].slot), 0, DrawList::MAX_TEXTURES - 1));
    };
    for (std::size_t corner = 0; corner < one.size(); ++corner) {
        const Vertex& mine = one[corner];
        const Vertex& theirs = other[corner];
        if (mine.x != theirs.x || mine.y != theirs.y || mine.u != theirs.u || mine.v != theirs.v ||
            mine.color != theirs.color)
            return false;
    }
    return oneBatch.blendMode == otherBatch.blendMode && oneBatch.scissor == otherBatch.scissor &&
           oneBatch.textures[slotOf(one)] == otherBatch.textures[slotOf(other)] && oneBatch.masks == otherBatch.masks;
}

/// Around the corners: the pixels that a quad can touch, whatever its masks and scissor leave of them.
PixelBox boxOf(const Corners& quad)
{
    PixelBox box{quad[0].x, quad[0].y, quad[0].x, quad[0].y};
    for (const Vertex& corner : quad) {
        if (!std::isfinite(corner.x) || !std::isfinite(corner.y))
            return PixelBox::everything();
        box = box.united({corner.x, corner.y, corner.x, corner.y});
    }
    return box;
}

} // namespace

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

PixelBox DrawList::changesFrom(const DrawList& before, const PixelBox& within) const
{
    const std::span<const Corners> mine = quads();
    const std::span<const Corners> theirs = before.quads();
    BatchFinder myBatches(_batches, false);
    BatchFinder theirBatches(before._batches, false);
    PixelBox changed;
    bool hasChanged = false;
    const auto take = [&](const Corners& quad) {
        changed = hasChanged ? changed.united(boxOf(quad)) : boxOf(quad);
        hasChanged = true;
        return changed.contains(within);
    };

    if (mine.size() == theirs.size()) {
        // Quad by quad: a pixel that no differing pair touches meets the same quads, in the same order, in both.
        for (std::size_t quad = 0; quad < mine.size(); ++quad) {
            if (!drawsAlike(mine[quad], myBatches.of(quad), theirs[quad], theirBatches.of(quad)) &&
                (take(mine[quad]) || take(theirs[quad])))
                break;
        }
    } else {
        // Whatever lies between what the two begin and end with alike.
        const std::size_t shorter = std::min(mine.size(), theirs.size());
        std::size_t first = 0;
        while (first < shorter && drawsAlike(mine[first], myBatches.of(first), theirs[first], theirBatches.of(first)))
            ++first;
        BatchFinder myLastBatches(_batches, true);
        BatchFinder theirLastBatches(before._batches, true);
        std::size_t last = 0;
        while (first + last < shorter) {
            const std::size_t myQuad = mine.size() - 1 - last;
            const std::size_t theirQuad = theirs.size() - 1 - last;
            if (!drawsAlike(mine[myQuad], myLastBatches.of(myQuad), theirs[theirQuad], theirLastBatches.of(theirQuad)))
                break;
            ++last;
        }
        bool isWhole = false;
        for (std::size_t quad = first; !isWhole && quad < mine.size() - last; ++quad)
            isWhole = take(mine[quad]);
        for (std::size_t quad = first; !isWhole && quad < theirs.size() - last; ++quad)
            isWhole = take(theirs[quad]);
    }
    if (!hasChanged)
        return {};
    return {changed.left - 1, changed.top - 1, changed.right + 1, changed.bottom + 1};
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
