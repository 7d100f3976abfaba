#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Filter.h"
#include "engine/render/GpuTexture.h"

#include <memory>

namespace tarrowind {

/// One object's content with its filter applied. The content is recorded on every frame, but the GPU works
/// again only when the recording or the effect differs, so nothing has to announce its changes.
class FilteredPicture {
public:
    DrawList& beginRecording();

    /// The texture for `area()`, or null when nothing of it lies in `visible`. All is in the recording's
    /// pixels, of which `pixelScale` make a point of the stage.
    const GpuTexture* resolve(Gpu& gpu, const Filter::Effect& effect, double pixelScale, const Rect& visible);
    const Rect& area() const { return _area; }

private:
    void apply(Gpu& gpu, const Filter::ColorMatrix& matrix);
    void apply(Gpu& gpu, const Filter::Blur& blur);

    DrawList _recording;

    // What the result shows.
    DrawList _drawn;
    Filter::Effect _effect;
    Rect _area;
    double _pixelScale = 0;
    std::unique_ptr<GpuTexture> _result;

    // The steps on the way, kept while the picture keeps changing.
    std::unique_ptr<GpuTexture> _content;
    std::unique_ptr<GpuTexture> _halfBlurred;
    std::unique_ptr<GpuTexture> _blurred;
};

} // namespace tarrowind
