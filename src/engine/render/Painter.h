#pragma once

#include "engine/display/Tint.h"
#include "engine/render/DrawList.h"

namespace tarrowind {

class FilterCache;
class Gpu;
class Image;

/// What a display object draws with, in its own space. Quads are batched, so drawing many is cheap.
class Painter {
public:
    /// Top left, top right, bottom left, bottom right.
    using CornerTints = std::array<Tint, 4>;

    /// `view` takes the stage's points to pixels; nothing is drawn outside `clip`.
    Painter(Gpu& gpu, FilterCache& filters, DrawList& list, const Matrix& view, const PixelBox& clip);

    /// Draws a child with its transform, alpha, blend mode, mask and filter.
    void drawObject(DisplayObject& object);

    /// What `Image::render` draws, which the walk over the tree draws without asking the object's class.
    void drawImage(const Image& image);

    /// One particle: the texture at its own size, centred on the origin of `placement`.
    /// `BlendMode::Add` and `Normal` share a batch; `Auto` is the mode of the object being drawn.
    void drawSprite(const Texture& texture, const Matrix& placement, Tint tint = {},
                    BlendMode blendMode = BlendMode::Auto);

    void drawTexture(const Texture& texture, const Rect& area, const CornerTints& tints = {},
                     TextureSmoothing smoothing = TextureSmoothing::Bilinear);
    /// The same, evenly tinted.
    void drawTexture(const Texture& texture, const Rect& area, Tint tint, TextureSmoothing smoothing);
    /// `part` is in the texture's points.
    void drawTexturePart(const Texture& texture, const Rect& part, const Rect& area, Tint tint = {});
    /// Draws at the texture's own size, on whole pixels if it is neither turned nor stretched.
    void drawSharp(const Texture& texture, Point origin);

    void fillRect(const Rect& area, const CornerTints& tints);
    void fillQuad(const std::array<Point, 4>& points, const CornerTints& tints);

    /// Confines what `draw()` draws.
    template <class F>
    void withMask(const Mask& mask, F draw)
    {
        const PixelBox outerClip = _clip;
        const bool isShaded = pushMask(mask);
        if (!_clip.isEmpty())
            draw();
        if (isShaded)
            popShadedMask();
        _clip = outerClip;
    }

    /// Pixels per point of the object being drawn, and of the stage.
    double pixelScale() const;
    double stagePixelScale() const { return _stagePixelScale; }

private:
    struct State {
        Matrix toPixels;
        double alpha = 1;
        BlendMode blendMode = BlendMode::Normal;
    };

    void drawContent(DisplayObject& object);
    void drawFiltered(DisplayObject& object, const Filter& filter);
    bool pushMask(const Mask& mask);
    void popShadedMask();

    void addTextured(DrawList::Corners corners, const CornerTints& tints, BlendMode blendMode, const Texture& texture,
                     TextureSmoothing smoothing);
    void add(DrawList::Corners& corners, const CornerTints& tints, BlendMode blendMode, const TextureBinding& texture);
    /// Of a texture's part, evenly tinted, while the transform neither turns nor shears.
    void addUpright(const Rect& area, const Rect& coordinates, Tint tint, const TextureBinding& texture);

    Gpu& _gpu;
    FilterCache& _filters;
    DrawList& _list;
    State _state;
    PixelBox _clip;
    double _stagePixelScale;
};

} // namespace tarrowind
