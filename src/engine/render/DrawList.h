#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Mask.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tarrowind {

/// An upright box in pixels, by its edges.
struct PixelBox {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static PixelBox everything();
    static PixelBox of(const Rect& rect);

    Rect rect() const { return {left, top, right - left, bottom - top}; }
    bool isEmpty() const { return !(left < right && top < bottom); }
    float area() const { return (right - left) * (bottom - top); }

    bool contains(const PixelBox& box) const
    {
        return box.left >= left && box.top >= top && box.right <= right && box.bottom <= bottom;
    }

    PixelBox intersection(const PixelBox& box) const
    {
        return {std::max(left, box.left), std::max(top, box.top), std::min(right, box.right),
                std::min(bottom, box.bottom)};
    }

    PixelBox united(const PixelBox& box) const
    {
        return {std::min(left, box.left), std::min(top, box.top), std::max(right, box.right),
                std::max(bottom, box.bottom)};
    }

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

/// A corner of a quad as the GPU reads it.
struct Vertex {
    float x;
    float y;
    float u;
    float v;
    /// Premultiplied red, green, blue and alpha.
    std::array<std::uint8_t, 4> color;
    /// Which of the batch's textures.
    float slot;

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

/// A texture on the GPU and how to sample it. Name 0 is plain white.
struct TextureBinding {
    unsigned name = 0;
    /// Unlike the name, never used again for other pixels.
    std::uint32_t contentId = 0;
    TextureSmoothing smoothing = TextureSmoothing::Bilinear;
    /// Every texel's alpha is full, so that a quad of it at full alpha hides what it covers, as plain white does.
    bool isOpaque = false;

    friend bool operator==(const TextureBinding&, const TextureBinding&) = default;
};

/// The masks that a shader applies, outermost first. Upright rectangles are clips instead.
struct MaskStack {
    static constexpr int CAPACITY = 4;

    struct Entry {
        Mask mask;
        Matrix toPixels;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    std::array<Entry, CAPACITY> entries{};
    int size = 0;

    friend bool operator==(const MaskStack&, const MaskStack&) = default;
};

/// The quads of one picture in drawing order, grouped into as few draw calls as pays. Two equal lists
/// give the same picture, which is how a filter knows that its result still holds.
class DrawList {
public:
    /// What every GL ES device offers.
    static constexpr int MAX_TEXTURES = 8;
    /// What 16-bit indices reach.
    static constexpr int MAX_BATCH_QUADS = 16384;

    using Corners = std::array<Vertex, 4>;

    /// One draw call.
    struct Batch {
        int firstQuad = 0;
        int numQuads = 0;
        BlendMode blendMode = BlendMode::Normal;
        PixelBox scissor;
        MaskStack masks;
        std::array<TextureBinding, MAX_TEXTURES> textures{};
        int numTextures = 0;
        PixelBox bounds;
        /// The pixels that its quads cover, counting overlaps.
        float coverage = 0;

        friend bool operator==(const Batch&, const Batch&) = default;
    };

    /// Keeps the memory.
    void clear();

    /// The masks of the quads that follow.
    const MaskStack& masks() const { return _masks; }
    void setMasks(const MaskStack& masks);

    /// `box` is what shows of the quad; `isCut` says that the quad reaches outside `clip`.
    void add(const Corners& corners, const TextureBinding& texture, BlendMode blendMode, const PixelBox& box,
             const PixelBox& clip, bool isCut);
    /// Before an opaque, upright quad that shows as `box`: drops all that it covers whole.
    void coverWith(const PixelBox& box);
    /// The same, for a quad whose corners the caller then writes in place, all but their slot: a frame of
    /// thousands of sprites is spared copying each of them.
    Corners& append(const TextureBinding& texture, BlendMode blendMode, const PixelBox& box, const PixelBox& clip,
                    bool isCut)
    {
        // Joining the last batch alone, it takes its only texture's slot, the first.
        float slot = 0;
        if (joinsLastAlone(texture, blendMode, box, isCut))
            count(_batches.back(), box);
        else
            slot = static_cast<float>(place(texture, blendMode, box, clip, isCut));
        Corners& quad = nextQuad();
        for (Vertex& vertex : quad)
            vertex.slot = slot;
        return quad;
    }

    std::span<const Corners> quads() const { return {_quads.data(), _numQuads}; }
    const std::vector<Batch>& batches() const { return _batches; }
    /// Around all that shows.
    PixelBox bounds() const;
    /// Where this list's picture may differ from that of `before`: around the quads that either list draws and the
    /// other does not draw the same, in the same state and at the same place in the order, with a pixel to spare for
    /// the driver's rounding. Empty when the pictures are the same. It stops growing once it holds `within`.
    PixelBox changesFrom(const DrawList& before, const PixelBox& within) const;

    friend bool operator==(const DrawList& one, const DrawList& other);

private:
    static constexpr int NO_SLOT = -1;

    static int slotIn(const Batch& batch, const TextureBinding& texture, float area);
    static bool isOpaqueAndUpright(const Corners& corners, const TextureBinding& texture, BlendMode blendMode);
    /// Counts the quad in a batch and gives its texture's slot there.
    int place(const TextureBinding& texture, BlendMode blendMode, const PixelBox& box, const PixelBox& clip,
              bool isCut);

    /// What `place` finds for most quads of a frame: the last batch takes an uncut quad of its only texture.
    /// Sharing costs nothing then, as there is no other texture to sample.
    bool joinsLastAlone(const TextureBinding& texture, BlendMode blendMode, const PixelBox& box, bool isCut) const
    {
        if (_batches.empty() || isCut || _masksChanged)
            return false;
        const Batch& last = _batches.back();
        return last.numTextures == 1 && last.textures[0] == texture && last.blendMode == blendMode &&
               last.numQuads < MAX_BATCH_QUADS && last.scissor.contains(box);
    }

    /// Counts a quad of that box in the batch.
    static void count(Batch& batch, const PixelBox& box)
    {
        batch.bounds = batch.bounds.united(box);
        batch.coverage += box.area();
        ++batch.numQuads;
    }

    Corners& nextQuad()
    {
        // Grown, and cleared, only now and then: a quad is written once, whole.
        if (_numQuads == _quads.size())
            grow();
        return _quads[_numQuads++];
    }
    void grow();

    std::vector<Batch> _batches;

    std::vector<Corners> _quads;
    /// Of `_quads`, the rest being room for more.
    std::size_t _numQuads = 0;
    MaskStack _masks;
    bool _masksChanged = false;
};

} // namespace tarrowind
