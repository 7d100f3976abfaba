/*
 * Turns a recorded draw list into a filtered texture, repeating just the steps whose input differs
 * from last time. The caller fills the list from `beginRecording()` and then calls `resolve()`,
 * which works out the pixels to cover, compares them and the list with what the result shows, and
 * draws the list into `_content` if need be. The `apply()` that fits the effect then runs its
 * passes from `_content` into `_result`, reading `_area` and `_pixelScale`, which must be set by
 * then.
 */
#include "engine/render/FilteredPicture.h"

#include "base/Numbers.h"
#include "engine/render/Gpu.h"
#include "engine/render/Shaders.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace tarrowind {

namespace {

constexpr double MAX_PICTURE_SIDE = 4096;

double resolutionOf(const Filter::Blur& blur)
{
    return std::clamp(blur.resolution, 0.1, 1.0);
}

/// How far a blur spreads, in points. Units of blur add up as repeated blurs do.
Point reachOf(const Filter::Blur& blur)
{
    constexpr double TEXELS_PER_UNIT = 3.5;
    const auto reach = [&](double amount) {
        // The root lets two blurs of 4 spread as one of 8: each reaches 2 * 3.5 = 7, and one of 8
        // reaches 9.9, the root of 49 + 49. At resolution 0.5 the 7 become 14.
        return std::sqrt(std::max(0.0, amount)) * TEXELS_PER_UNIT / resolutionOf(blur);
    };
    return {reach(blur.blurX), reach(blur.blurY)};
}

/// The whole pixels that content in `bounds` covers once it is filtered.
Rect filteredArea(const PixelBox& bounds, const Filter::Effect& effect, double pixelScale)
{
    Point margin;
    if (const auto* blur = std::get_if<Filter::Blur>(&effect)) {
        // In steps, so that an animated blur seldom needs textures of a new size.
        constexpr double STEP = 8;
        const Point spread = (reachOf(*blur) + Point{std::abs(blur->offsetX), std::abs(blur->offsetY)}) * pixelScale;
        // A step beyond the whole ones, so that the margin exceeds the spread: 7 pixels give 8,
        // and 8 give 16.
        margin = Point{std::floor(spread.x / STEP) + 1, std::floor(spread.y / STEP) + 1} * STEP;
    }
    const Point first = Point{std::floor(bounds.left), std::floor(bounds.top)} - margin;
    const Point last = Point{std::ceil(bounds.right), std::ceil(bounds.bottom)} + margin;
    return {first.x, first.y, last.x - first.x, last.y - first.y};
}

GpuTexture& sizedTarget(Gpu& gpu, std::unique_ptr<GpuTexture>& target, const Rect& area, double scale = 1)
{
    // A size without pixels leaves the texture's content undefined, so the caller has to draw over
    // all of it. 101 pixels at a scale of 0.5 make 51.
    const Bitmap blank{toInt(std::ceil(area.width * scale)), toInt(std::ceil(area.height * scale))};
    if (!target || target->width() != blank.width || target->height() != blank.height)
        target = std::make_unique<GpuTexture>(gpu, blank);
    return *target;
}

/// `reach` is a fraction of the source's size, along one axis.
void runBlurPass(Gpu& gpu, GpuTexture& target, const GpuTexture& source, Point reach)
{
    // Smoothing lets one tap read more than one texel.
    constexpr double TEXELS_PER_TAP = 1.5;
    constexpr double MAX_TAPS = 32;
    // One part of `reach` is 0, so the sum is the reach along the pass's own axis: 0.07 of 200
    // texels is 14, which takes 10 taps.
    const double texels = reach.x * source.width() + reach.y * source.height();

    const ShaderProgram& program = gpu.beginPass(shaders::BLUR);
    glUniform2f(program.uniform("uReach"), float(reach.x), float(reach.y));
    glUniform1i(program.uniform("uTaps"), toInt(std::min(std::ceil(texels / TEXELS_PER_TAP), MAX_TAPS)));
    gpu.runPass(target, source);
}

} // namespace

DrawList& FilteredPicture::beginRecording()
{
    _recording.clear();
    return _recording;
}

const GpuTexture* FilteredPicture::resolve(Gpu& gpu, const Filter::Effect& effect, double pixelScale,
                                           const Rect& visible)
{
    Rect area = filteredArea(_recording.bounds(), effect, pixelScale);
    if (_recording.quads().empty() || !area.intersects(visible))
        return nullptr;
    if (std::max(area.width, area.height) > MAX_PICTURE_SIDE) {
        area = area.intersection(visible);
        // The visible part may itself be too large, so it is cut again from its top left corner.
        area = area.intersection({area.x, area.y, MAX_PICTURE_SIDE, MAX_PICTURE_SIDE});
    }

    const bool sameContent = _result && area == _area && _recording == _drawn;
    if (sameContent && effect == _effect && pixelScale == _pixelScale) {
        // A still picture needs its result alone. Should the effect change later, the missing
        // `_content` makes the list be drawn again.
        _content = nullptr;
        _halfBlurred = nullptr;
        _blurred = nullptr;
        return _result.get();
    }

    // Swapped rather than copied, so `_recording` now holds an older picture, and
    // `beginRecording()` has to come before the next call.
    std::swap(_drawn, _recording);
    _effect = effect;
    _area = area;
    _pixelScale = pixelScale;
    if (!sameContent || !_content)
        gpu.drawToTexture(_drawn, sizedTarget(gpu, _content, area), {area.x, area.y});
    std::visit([&](const auto& chosen) { apply(gpu, chosen); }, effect);
    return _result.get();
}

void FilteredPicture::apply(Gpu& gpu, const Filter::ColorMatrix& matrix)
{
    std::array<float, std::tuple_size_v<Filter::ColorMatrix>> rows;
    std::ranges::copy(matrix, rows.begin());
    glUniformMatrix3x4fv(gpu.beginPass(shaders::COLOR_MATRIX).uniform("uRows"), 1, GL_FALSE, rows.data());
    gpu.runPass(sizedTarget(gpu, _result, _area), *_content);
}

void FilteredPicture::apply(Gpu& gpu, const Filter::Blur& blur)
{
    // From points to pixels to a fraction of the area, which holds at any resolution: 7 points at
    // 2 pixels each, over 200 pixels, are 0.07.
    const Matrix toFraction{.a = _pixelScale / _area.width, .d = _pixelScale / _area.height};
    const Point reach = toFraction.apply(reachOf(blur));
    const double scale = resolutionOf(blur);
    runBlurPass(gpu, sizedTarget(gpu, _halfBlurred, _area, scale), *_content, {reach.x, 0});
    runBlurPass(gpu, sizedTarget(gpu, blur.isBackdrop ? _blurred : _result, _area, scale), *_halfBlurred, {0, reach.y});
    if (!blur.isBackdrop)
        return;

    // Multiplied by alpha: 0xFF8000 at 0.5 gives red 0.5, green 0.25 and blue 0.
    const auto channel = [&](int shift) { return float((blur.color >> shift & 0xFF) / 255.0 * blur.alpha); };
    const Point offset = toFraction.apply(Point{blur.offsetX, blur.offsetY});
    const ShaderProgram& program = gpu.beginPass(shaders::BACKDROP);
    glUniform4f(program.uniform("uColor"), channel(16), channel(8), channel(0), float(blur.alpha));
    glUniform2f(program.uniform("uOffset"), float(offset.x), float(offset.y));
    // At full size, unlike the blurred steps, as the unblurred content is read here too.
    gpu.runPass(sizedTarget(gpu, _result, _area), *_content, _blurred.get());
}

} // namespace tarrowind
