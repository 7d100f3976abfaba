#pragma once

#include "base/Object.h"
#include "engine/display/Geometry.h"
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace tarrowind {

class TexturePage;

/// How a texture is sampled. Trilinear is bilinear for a texture without mip-maps.
enum class TextureSmoothing : std::uint8_t { None, Bilinear, Trilinear };

struct TextureOptions {
    /// Pixels per point.
    double scale = 1;
    bool mipMaps = false;
};

/// A picture to draw, or a part of one. Making one needs no GL context: the pixels move to the GPU when they
/// are first drawn. Disposing a whole texture frees them, after which it and its parts draw nothing.
class Texture : public Object {
public:
    static std::shared_ptr<Texture> fromBitmap(Bitmap bitmap, TextureOptions options = {});

    /// A texture of that many pixels, which `decode` makes only if it is ever drawn.
    static std::shared_ptr<Texture> whenDrawn(int width, int height, std::function<Bitmap()> decode,
                                              TextureOptions options = {});

    /// A texture of a whole page that is made already.
    static std::shared_ptr<Texture> ofPage(std::shared_ptr<TexturePage> page, double scale);

    /// A whole texture of its own for one of several holders of the same pixels. Disposing it lets go of its hold
    /// only: it and its parts draw nothing, and the pixels go with the last hold. Null once they have gone.
    static std::shared_ptr<Texture> sharing(const std::weak_ptr<TexturePage>& pixels, double scale);

    /// A part of `parent` (which may be a part itself). `region` is in the parent's points.
    static std::shared_ptr<Texture> fromTexture(const Texture& parent, const Rect& region);

    /// The pixels, held by a whole texture and shared by its parts, so that disposing the whole lets go of them for
    /// all.
    struct Hold {
        std::shared_ptr<TexturePage> page;
    };

    /// What disposing a texture frees: the pixels for every holder; its own hold, with its parts'; or nothing but
    /// itself, for a part.
    enum class Holding : std::uint8_t { OwnsPixels, SharesPixels, Part };

    Texture(std::shared_ptr<Hold> hold, const Rect& pixelRegion, double scale, Holding holding);

    /// In points. The size outlasts disposal.
    double width() const { return _pixelRegion.width / _scale; }
    double height() const { return _pixelRegion.height / _scale; }
    double scale() const { return _scale; }

    /// False once this texture, or the one that it was cut from, has been disposed.
    bool isDrawable() const;

    /// Its pixels, for sharing them without keeping them.
    std::weak_ptr<TexturePage> pixels() const { return _hold ? _hold->page : nullptr; }

private:
    friend class Painter;

    void onDispose() override;

    TexturePage* page() const { return _hold ? _hold->page.get() : nullptr; }

    std::shared_ptr<Hold> _hold;
    Rect _pixelRegion;
    /// The same region with the page's sides as 1.
    Rect _coordinates;
    double _scale;
    Holding _holding;
};

} // namespace tarrowind
