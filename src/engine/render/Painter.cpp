/*
 * Turns a tree of display objects into coloured quads in a draw list. Each object's transform,
 * alpha and blend mode are folded into the current state before its content is drawn and put back
 * after it, so a child draws with what its ancestors add up to. Corners are worked out in pixels
 * here, and a quad whose box misses the clip is dropped before it reaches the list. Masks narrow
 * that clip, and those that need shading also go onto the list's mask stack. Filtered content is
 * first recorded by a second painter into a list of its own, whose result is then drawn as one
 * quad.
 */
#include "engine/render/Painter.h"

#include "engine/display/Image.h"
#include "engine/render/FilterCache.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/TexturePage.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

namespace {

constexpr Rect WHOLE_TEXTURE{0, 0, 1, 1};

// The colour is left empty: `add` sets it, and only for a quad that passes the clip.
Vertex vertexAt(Point position, double u, double v)
{
    return {float(position.x), float(position.y), float(u), float(v), {}, 0};
}

// The order matches `CornerTints`, so that the tint and the corner of one index belong together.
DrawList::Corners cornersOf(const Matrix& toPixels, const Rect& area, const Rect& coordinates)
{
    return {vertexAt(toPixels.apply(Point{area.x, area.y}), coordinates.x, coordinates.y),
            vertexAt(toPixels.apply(Point{area.right(), area.y}), coordinates.right(), coordinates.y),
            vertexAt(toPixels.apply(Point{area.x, area.bottom()}), coordinates.x, coordinates.bottom()),
            vertexAt(toPixels.apply(Point{area.right(), area.bottom()}), coordinates.right(), coordinates.bottom())};
}

// The box of a turned quad is larger than the quad, so testing it against the clip may keep a quad
// that shows nothing, but does not drop one that shows.
PixelBox boxAround(const DrawList::Corners& corners)
{
    PixelBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vertex& corner : corners)
        box = box.united({corner.x, corner.y, corner.x, corner.y});
    return box;
}

/// With premultiplied alpha, a colour that covers nothing is simply added: no change of blending is needed.
/// Worked out for every quad, so it is not worth a call.
[[gnu::always_inline]] inline std::array<std::uint8_t, 4> vertexColor(const Tint& tint, double alpha, bool adds)
{
    // Tint 0xFF8000 at opacity 0.5 has weight 128 and gives 128, 64, 0, with alpha 128, or 0 when
    // it adds. An opacity that is not a number fails the comparison and weighs 0, so it never
    // reaches the cast.
    const double opacity = tint.alpha * alpha;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround would be a call for every vertex.
    const unsigned weight = opacity > 0 ? static_cast<unsigned>(std::min(opacity, 1.0) * 255 + 0.5) : 0;
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(((tint.color >> shift & 0xFF) * weight + 127) / 255);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(adds ? 0 : weight)};
}

// The larger scale of the two axes: a matrix that stretches by 2 across and 3 down gives 3.
double scaleOf(const Matrix& matrix)
{
    return std::max(Point{matrix.a, matrix.b}.length(), Point{matrix.c, matrix.d}.length());
}

// A mirrored matrix counts as upright too, so callers must cope with a right edge that lies left
// of the left one.
bool isUpright(const Matrix& matrix)
{
    return matrix.b == 0 && matrix.c == 0;
}

} // namespace

Painter::Painter(Gpu& gpu, FilterCache& filters, DrawList& list, const Matrix& view, const PixelBox& clip)
    : _gpu(gpu), _filters(filters), _list(list), _state{view}, _clip(clip), _stagePixelScale(scaleOf(view))
{
}

double Painter::pixelScale() const
{
    return scaleOf(_state.toPixels);
}

void Painter::drawObject(DisplayObject& object)
{
    // Invisible, transparent, flattened or disposed.
    if (object._unseen != 0)
        return;

    // Field by field, as they were written: read back whole, the state would wait on its last writes for every
    // object of a wide tree.
    const Matrix outerToPixels = _state.toPixels;
    const double outerAlpha = _state.alpha;
    const BlendMode outerBlendMode = _state.blendMode;
    if (object._isTranslation) {
        // Most objects of a frame: only the origin moves, as `then` would move it.
        const Point own = object._position;
        _state.toPixels.tx = outerToPixels.a * own.x + outerToPixels.c * own.y + outerToPixels.tx;
        _state.toPixels.ty = outerToPixels.b * own.x + outerToPixels.d * own.y + outerToPixels.ty;
    } else {
        _state.toPixels = object.transform().then(outerToPixels);
    }
    _state.alpha = outerAlpha * object._alpha;
    // `Auto` keeps the mode of the parent, already in the state.
    if (object._blendMode != BlendMode::Auto)
        _state.blendMode = object._blendMode;

    // The mask is the outer step and the filter the inner one: `drawContent` runs inside
    // `withMask`, so the mask cuts the filtered result and not what goes into the filter.
    if (!object._hasEffects && object._isImage)
        // Its look lies in the line after the one just read; its class is not asked, as images all draw alike.
        drawImage(static_cast<const Image&>(object));
    else if (!object._hasEffects)
        object.render(*this);
    else if (const Mask* mask = object.mask())
        withMask(*mask, [&] { drawContent(object); });
    else
        drawContent(object);
    _state.toPixels = outerToPixels;
    _state.alpha = outerAlpha;
    _state.blendMode = outerBlendMode;
}

void Painter::drawContent(DisplayObject& object)
{
    if (object.filter() && !object.filter()->isDisposed())
        drawFiltered(object, *object.filter());
    else
        object.render(*this);
}

void Painter::drawImage(const Image& image)
{
    const Texture* texture = image._picture.get();
    if (!texture)
        return;
    // The image already knows whether its corners agree, which spares the even case a comparison
    // of four tints.
    if (image._isEvenlyTinted)
        drawTexture(*texture, image.area(), image._tint, image._smoothing);
    else
        drawTexture(*texture, image.area(), image.corners(), image._smoothing);
}

void Painter::drawFiltered(DisplayObject& object, const Filter& filter)
{
    // The content is recorded around its own origin and at full opacity, so moving and fading reuse the result.
    Matrix atOrigin = _state.toPixels;
    // The translation is taken out of the matrix and rounded, so the result lands on whole pixels:
    // with a `tx` of 10.6 the content is recorded at 0 and drawn at 11.
    const Point origin{std::round(std::exchange(atOrigin.tx, 0)), std::round(std::exchange(atOrigin.ty, 0))};

    FilteredPicture& picture = _filters.pictureOf(object);
    // Nothing is clipped while recording, as the same recording may be shown elsewhere once the
    // object moves.
    Painter recorder(_gpu, _filters, picture.beginRecording(), atOrigin, PixelBox::everything());
    // The constructor took this from `atOrigin`, which includes the object's own scaling; the
    // content must still be told the scale of the stage.
    recorder._stagePixelScale = _stagePixelScale;
    object.render(recorder);

    // The clip as seen from the picture: one from 100 to 300 with the origin at 40 becomes 60 to
    // 260.
    const Rect visible = Matrix{.tx = -origin.x, .ty = -origin.y}.apply(_clip.rect());
    if (const GpuTexture* result = picture.resolve(_gpu, filter.effect(), _stagePixelScale, visible)) {
        auto corners = cornersOf({.tx = origin.x, .ty = origin.y}, picture.area(), WHOLE_TEXTURE);
        // Alpha and blend mode are applied here, once for the whole result, so overlapping parts
        // of the content fade together.
        add(corners, {}, _state.blendMode, result->binding());
    }
}

// Returns whether `popShadedMask` has to follow. The clip is changed in every case, and `withMask`
// puts it back.
bool Painter::pushMask(const Mask& mask)
{
    // The empty clip makes `withMask` skip the drawing altogether.
    if (mask.area.isEmpty()) {
        _clip = {};
        return false;
    }

    MaskStack masks = _list.masks();
    const bool isPlain = mask.radius() == 0 && isUpright(_state.toPixels);
    const PixelBox box = PixelBox::of(_state.toPixels.apply(mask.area));
    // An upright mask without a radius is just a smaller clip and takes no place on the stack.
    // When the stack is full, any other mask is cut to its box as well, without its rounding or
    // turn.
    if (isPlain || masks.size == MaskStack::CAPACITY) {
        _clip = _clip.intersection(
            {std::round(box.left), std::round(box.top), std::round(box.right), std::round(box.bottom)});
        return false;
    }

    // Rounded outwards, so that pixels covered in part are kept for the shading: 10.6 to 20.4
    // becomes 10 to 21, where a plain mask gives 11 to 20.
    _clip =
        _clip.intersection({std::floor(box.left), std::floor(box.top), std::ceil(box.right), std::ceil(box.bottom)});
    // The matrix goes along, since the state's own changes with each object drawn inside the mask.
    masks.entries[masks.size++] = {mask, _state.toPixels};
    _list.setMasks(masks);
    return true;
}

void Painter::popShadedMask()
{
    MaskStack masks = _list.masks();
    // Only valid after a `pushMask` that returned true, as an empty stack has no entry to take
    // off.
    masks.entries[--masks.size] = {};
    _list.setMasks(masks);
}

void Painter::drawSprite(const Texture& texture, const Matrix& placement, Tint tint, BlendMode blendMode)
{
    // A texture of 32 by 16 points covers -16 to 16 across and -8 to 8 down.
    const Rect area{-texture.width() / 2, -texture.height() / 2, texture.width(), texture.height()};
    addTextured(cornersOf(placement.then(_state.toPixels), area, texture._coordinates), {tint, tint, tint, tint},
                blendMode == BlendMode::Auto ? _state.blendMode : blendMode, texture, TextureSmoothing::Bilinear);
}

void Painter::drawTexture(const Texture& texture, const Rect& area, const CornerTints& tints,
                          TextureSmoothing smoothing)
{
    const bool isEvenlyTinted = tints[1] == tints[0] && tints[2] == tints[0] && tints[3] == tints[0];
    if (isEvenlyTinted)
        drawTexture(texture, area, tints[0], smoothing);
    else
        addTextured(cornersOf(_state.toPixels, area, texture._coordinates), tints, _state.blendMode, texture,
                    smoothing);
}

void Painter::drawTexture(const Texture& texture, const Rect& area, Tint tint, TextureSmoothing smoothing)
{
    // Turned or sheared quads need all four corners worked out; the others take the shorter way
    // through `addUpright`.
    if (!isUpright(_state.toPixels)) {
        addTextured(cornersOf(_state.toPixels, area, texture._coordinates), {tint, tint, tint, tint}, _state.blendMode,
                    texture, smoothing);
        return;
    }
    if (const GpuTexture* uploaded = texture.page() ? texture.page()->on(_gpu) : nullptr)
        addUpright(area, texture._coordinates, tint, uploaded->binding(smoothing));
}

// Takes transform, alpha and blend mode from the state alone, so a caller with a placement or mode
// of its own, such as `drawSprite`, has to use `addTextured`.
void Painter::addUpright(const Rect& area, const Rect& coordinates, Tint tint, const TextureBinding& texture)
{
    // Most of a frame: sprites that are neither turned nor shaded. Their corners are those of `cornersOf`, less
    // the products of zero, and go straight into the list, where building and copying them would cost more
    // than working them out.
    const Matrix& toPixels = _state.toPixels;
    const auto left = float(toPixels.a * area.x + toPixels.tx);
    const auto right = float(toPixels.a * area.right() + toPixels.tx);
    const auto top = float(toPixels.d * area.y + toPixels.ty);
    const auto bottom = float(toPixels.d * area.bottom() + toPixels.ty);
    // In the order of `boxAround`, which matters only to a corner that is not a number.
    const auto least = [](float a, float b) { return std::min(std::min(std::min(a, b), a), b); };
    const auto most = [](float a, float b) { return std::max(std::max(std::max(a, b), a), b); };
    // Under a mirrored transform `left` is greater than `right`; the box is sorted, while the
    // corners keep their order and so show the texture mirrored.
    const PixelBox box{least(left, right), least(top, bottom), most(left, right), most(top, bottom)};
    const PixelBox shown = box.intersection(_clip);
    if (shown.isEmpty())
        return;

    const bool adds = _state.blendMode == BlendMode::Add;
    const auto color = vertexColor(tint, _state.alpha, adds);
    const auto u0 = float(coordinates.x);
    const auto u1 = float(coordinates.right());
    const auto v0 = float(coordinates.y);
    const auto v1 = float(coordinates.bottom());
    // The area hides what lies beneath only if texture, weight and blending all allow it. An
    // opacity of 0.999 still rounds to a weight of 255. An added quad has alpha 0 here and never
    // counts.
    if (texture.isOpaque && color[3] == 255 && _state.blendMode == BlendMode::Normal)
        _list.coverWith(shown);
    // Added quads go in as `Normal`, since their zero alpha already makes them add, and can thus
    // share a batch. The corners returned lie in the list and must be filled before anything else
    // is appended.
    DrawList::Corners& corners =
        _list.append(texture, adds ? BlendMode::Normal : _state.blendMode, shown, _clip, shown != box);
    const auto place = [&](Vertex& corner, float x, float y, float u, float v) {
        corner.x = x;
        corner.y = y;
        corner.u = u;
        corner.v = v;
        corner.color = color;
    };
    place(corners[0], left, top, u0, v0);
    place(corners[1], right, top, u1, v0);
    place(corners[2], left, bottom, u0, v1);
    place(corners[3], right, bottom, u1, v1);
}

void Painter::drawTexturePart(const Texture& texture, const Rect& part, const Rect& area, Tint tint)
{
    const Rect& whole = texture._coordinates;
    // Maps points of the texture to its place on the page: at 100 points wide, with coordinates
    // that start at 0.25 and span 0.5, a part at 20 starts at 0.25 + 20 * 0.005 = 0.35.
    const Matrix toCoordinates{whole.width / texture.width(), 0, 0, whole.height / texture.height(), whole.x, whole.y};
    addTextured(cornersOf(_state.toPixels, area, toCoordinates.apply(part)), {tint, tint, tint, tint}, _state.blendMode,
                texture, TextureSmoothing::Bilinear);
}

void Painter::drawSharp(const Texture& texture, Point origin)
{
    constexpr double TOLERANCE = 0.002;
    const auto fitsPixels = [&](double scale) { return std::abs(scale / texture.scale() - 1) < TOLERANCE; };

    Matrix toPixels = Matrix{.tx = origin.x, .ty = origin.y}.then(_state.toPixels);
    // At a texture scale of 2, anything between 1.996 and 2.004 is taken for exactly 2. With the
    // origin rounded as well, each texel falls on one pixel and smoothing does not blur it. A
    // mirrored transform has a negative scale and does not fit.
    if (isUpright(toPixels) && fitsPixels(toPixels.a) && fitsPixels(toPixels.d))
        toPixels = {texture.scale(), 0, 0, texture.scale(), std::round(toPixels.tx), std::round(toPixels.ty)};
    addTextured(cornersOf(toPixels, {0, 0, texture.width(), texture.height()}, texture._coordinates), {},
                _state.blendMode, texture, TextureSmoothing::Bilinear);
}

void Painter::fillRect(const Rect& area, const CornerTints& tints)
{
    auto corners = cornersOf(_state.toPixels, area, {});
    add(corners, tints, _state.blendMode, {});
}

// The points come in the order of `CornerTints`, row by row and not around the outline.
void Painter::fillQuad(const std::array<Point, 4>& points, const CornerTints& tints)
{
    DrawList::Corners corners;
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = vertexAt(_state.toPixels.apply(points[i]), 0, 0);
    add(corners, tints, _state.blendMode, {});
}

// The corners are taken by value because `add` writes the colours into them.
void Painter::addTextured(DrawList::Corners corners, const CornerTints& tints, BlendMode blendMode,
                          const Texture& texture, TextureSmoothing smoothing)
{
    if (const GpuTexture* uploaded = texture.page() ? texture.page()->on(_gpu) : nullptr)
        add(corners, tints, blendMode, uploaded->binding(smoothing));
}

// The way for quads of any shape. It does not call `coverWith`, since a turned quad leaves parts
// of its box uncovered.
void Painter::add(DrawList::Corners& corners, const CornerTints& tints, BlendMode blendMode,
                  const TextureBinding& texture)
{
    const PixelBox box = boxAround(corners);
    const PixelBox shown = box.intersection(_clip);
    if (shown.isEmpty())
        return;

    const bool adds = blendMode == BlendMode::Add;
    corners[0].color = vertexColor(tints[0], _state.alpha, adds);
    // Equal tints reuse the first colour, so an evenly tinted quad works out just one.
    for (std::size_t i = 1; i < corners.size(); ++i)
        corners[i].color = tints[i] == tints[0] ? corners[0].color : vertexColor(tints[i], _state.alpha, adds);
    _list.add(corners, texture, adds ? BlendMode::Normal : blendMode, shown, _clip, shown != box);
}

} // namespace tarrowind
