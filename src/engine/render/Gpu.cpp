/*
 * Carries out draw lists and filter passes with GL. A list reaches the window, the kept frame or a
 * texture by way of `draw()`, which uploads all its quads at once and has `drawBatch()` choose a
 * program, bind pictures and draw for each batch; whoever calls `draw()` has bound the framebuffer
 * and set the viewport and clear colour first. A filter pass goes through `beginPass()`, the
 * caller's uniforms and `runPass()`, in that order and with no other program made current in
 * between. Textures that were let go wait in a shared list until `beginFrame()` deletes them.
 */
#include "engine/render/Gpu.h"

#include "base/Numbers.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Shaders.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace tarrowind {

namespace {

// Corners come as top left, top right, bottom left, bottom right; the two triangles share the edge
// from 1 to 2.
constexpr std::array<GLushort, 6> QUAD_INDICES{0, 1, 2, 1, 3, 2};

void setBlending(BlendMode mode)
{
    // Enabled before the choice, so that a batch after one with `None` blends again. The factors
    // take colours already multiplied by their alpha.
    glEnable(GL_BLEND);
    switch (mode) {
    case BlendMode::None: glDisable(GL_BLEND); break;
    case BlendMode::Multiply: glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::Screen: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR); break;
    case BlendMode::Erase: glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::Auto:
    case BlendMode::Normal:
    // These share one formula, in which the source's alpha decides how much stays beneath: 0.2
    // over 0.5 gives 0.7 at alpha 0, and 0.2 at alpha 1.
    case BlendMode::Add: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    }
}

/// GL ES 3.0 cannot offset indices, so each batch points the attributes at its first quad.
void pointAttributesAt(int firstQuad)
{
    const auto point = [&](GLuint index, int size, GLenum type, std::size_t offset) {
        // The pointer is an offset into the bound `GL_ARRAY_BUFFER`, so `draw()` has to bind that
        // first. Bytes are normalized, so that a colour's 255 reaches the shader as 1.0.
        glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(firstQuad * sizeof(DrawList::Corners) + offset));
        glEnableVertexAttribArray(index);
    };
    point(0, 2, GL_FLOAT, offsetof(Vertex, x));
    point(1, 2, GL_FLOAT, offsetof(Vertex, u));
    point(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    point(3, 1, GL_FLOAT, offsetof(Vertex, slot));
}

void setMaskUniforms(const ShaderProgram& program, const MaskStack& masks)
{
    std::array<std::array<float, 6>, MaskStack::CAPACITY> toMasks;
    std::array<std::array<float, 4>, MaskStack::CAPACITY> shapes;
    for (int i = 0; i < masks.size; ++i) {
        const auto& [mask, toPixels] = masks.entries[i];
        const Point center = mask.area.center();
        // Takes a pixel back into the mask's own space and then makes the mask's centre the
        // origin, so that half its width and height describe its edges.
        const Matrix m = toPixels.inverted().then({.tx = -center.x, .ty = -center.y});
        // Pixels to a unit of the mask, as the root of the change in area: a scale of 4 by 1 gives
        // 2.
        const double pixelScale = std::sqrt(std::abs(toPixels.a * toPixels.d - toPixels.b * toPixels.c));
        toMasks[i] = {float(m.a), float(m.b), float(m.c), float(m.d), float(m.tx), float(m.ty)};
        shapes[i] = {float(mask.area.width / 2), float(mask.area.height / 2), float(mask.radius()), float(pixelScale)};
    }
    // Three columns of two, in the order that `toMasks` was filled. Just the first `masks.size`
    // entries are sent, as those after them were not set.
    glUniformMatrix3x2fv(program.uniform("uToMask"), masks.size, GL_FALSE, toMasks[0].data());
    glUniform4fv(program.uniform("uMask"), masks.size, shapes[0].data());
}

} // namespace

Gpu::Gpu()
{
    createBuffers();
    createSamplers();
    glGenFramebuffers(1, &_framebuffer);
    glDisable(GL_DITHER);
    _white = std::make_unique<GpuTexture>(*this, Bitmap::filled(1, 1, 0xFFFFFF));
}

Gpu::~Gpu()
{
    // Letting the white texture go merely puts its name on the retired list, so `beginFrame()`
    // must follow to delete it. Textures that outlive this object find that list gone and leave
    // their names alone.
    _white = nullptr;
    beginFrame();
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteFramebuffers(1, &_frame);
    glDeleteTextures(1, &_framePixels);
    glDeleteSamplers(static_cast<GLsizei>(_samplers.size()), _samplers.data());
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void Gpu::createBuffers()
{
    std::vector<GLushort> indices;
    // The second quad gets 4, 5, 6, 5, 7, 6. Sixteen bits reach corner 65535, so a batch can hold
    // at most 16384 quads.
    for (int quad = 0; quad < DrawList::MAX_BATCH_QUADS; ++quad) {
        for (const GLushort corner : QUAD_INDICES)
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }

    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    // The vertex array remembers this binding, so it must be bound first; `draw()` then gets the
    // indices by binding the array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

void Gpu::createSamplers()
{
    // A sampler overrides the texture's own settings, so one texture can be drawn with different
    // smoothing in different batches.
    const auto create = [&](TextureSmoothing smoothing, GLint shrinking, GLint enlarging) {
        GLuint& sampler = _samplers[static_cast<std::size_t>(smoothing)];
        glGenSamplers(1, &sampler);
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, shrinking);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, enlarging);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    };
    create(TextureSmoothing::None, GL_NEAREST, GL_NEAREST);
    create(TextureSmoothing::Bilinear, GL_LINEAR, GL_LINEAR);
    // Meant for textures with mip-maps: a larger one than a single pixel without them is
    // incomplete under this filter and reads as black.
    create(TextureSmoothing::Trilinear, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
}

void Gpu::beginFrame()
{
    // Deleted here and not when let go, so that a batch recorded with a texture's name can still
    // be drawn within the frame.
    glDeleteTextures(static_cast<GLsizei>(_retiredTextures->size()), _retiredTextures->data());
    _retiredTextures->clear();
    _drawCalls = 0;
    passFrame();
}

void Gpu::passFrame()
{
    // Held at the limit, as no more than reaching it matters, and so the count cannot overflow.
    _framesSinceLargeChange = std::min(_framesSinceLargeChange + 1, SETTLED_FRAMES);
    // The software driver's compiler keeps its built-in functions, about 7 MB, from the first program to the next
    // release; making a program after one costs it some milliseconds more.
    if (_framesSinceCompiling && ++*_framesSinceCompiling >= COMPILER_KEPT_FRAMES) {
        glReleaseShaderCompiler();
        // Stops the count, so that the compiler is released once and not again until another
        // program is made.
        _framesSinceCompiling.reset();
    }
}

void Gpu::drawToWindow(const DrawList& list, int width, int height)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    draw(list, {{0, 0, double(width), double(height)}, true, {0, 0, width, height}});
}

bool Gpu::drawFrame(const DrawList& list, int width, int height, const PixelBox& changed, bool isKept)
{
    const Cut whole{0, 0, width, height};
    Cut drawn = whole;
    // Bounds that are not finite cannot become whole pixels, and count as a change of the whole
    // window.
    const bool isFinite = std::isfinite(changed.left) && std::isfinite(changed.top) && std::isfinite(changed.right) &&
                          std::isfinite(changed.bottom);
    if (isFinite) {
        // Rounded outward, in the frame's rows, which run upward.
        const auto within = [](float value, int most) { return std::clamp(double(value), 0.0, double(most)); };
        const int left = toInt(std::floor(within(changed.left, width)));
        const int right = toInt(std::ceil(within(changed.right, width)));
        const int top = toInt(std::floor(within(changed.top, height)));
        const int bottom = toInt(std::ceil(within(changed.bottom, height)));
        // In a window 600 high, a change from 10.2 to 20.5 covers rows 10 to 21 and so starts at
        // row 579 from below, 11 rows high. A change outside the window clamps to an empty cut.
        drawn = Cut{left, height - bottom, right - left, bottom - top}.intersection(whole);
    }
    // Wide integers, as the products can pass what an `int` holds. In 800 by 600, a change of
    // 360000 pixels is just large enough.
    if (std::int64_t(drawn.width) * drawn.height * 4 >= std::int64_t(width) * height * 3) {
        _framesSinceLargeChange = 0;
        // A dragged map, and much of a start and of a battle: a kept frame would cost its memory and the copy.
        // One that is kept goes on taking them for a while, so that the small changes after one stay small.
        if (_frame && ++_largeChanges >= FRAME_KEPT_FRAMES)
            releaseFrame();
        // Also reached right after the release above, so the frame that ends the row already goes
        // straight to the window.
        if (!_frame) {
            drawToWindow(list, width, height);
            return false;
        }
    } else {
        _largeChanges = 0;
        // Nor do small changes between large ones, as where a button slides in while a screen fades.
        if (!_frame && _framesSinceLargeChange < SETTLED_FRAMES) {
            drawToWindow(list, width, height);
            return false;
        }
    }
    // `keepFrame()` has to come first: it makes the frame or fits it to the window, which must
    // happen even when `isKept` is false.
    if (!keepFrame(width, height) || !isKept)
        drawn = whole;
    if (!_isFrameComplete) {
        drawToWindow(list, width, height);
        return false;
    }

    glBindFramebuffer(GL_FRAMEBUFFER, _frame);
    glViewport(0, 0, width, height);
    // With nothing to draw, the frame is still copied below, as the window needs its picture
    // again.
    if (!drawn.isEmpty()) {
        glClearColor(0, 0, 0, 1);
        draw(list, {{0, 0, double(width), double(height)}, true, drawn});
    }
    copyToWindow(_framePixels, width, height);
    return true;
}

void Gpu::copyToWindow(unsigned texture, int width, int height)
{
    // Whole, as what the window held is gone once it presented. Drawn, not blitted: the software driver's blit
    // held some 40 MB more at the peak of a start, a dragged map and a battle.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    beginPass(shaders::COPY);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // A texel falls on each pixel, so nothing needs smoothing.
    glBindSampler(0, _samplers[static_cast<std::size_t>(TextureSmoothing::None)]);
    setBlending(BlendMode::None);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// False tells `drawFrame()` that the old pixels are gone and the whole picture must be drawn.
bool Gpu::keepFrame(int width, int height)
{
    if (_frame && width == _frameWidth && height == _frameHeight)
        return true;
    if (!_frame) {
        glGenFramebuffers(1, &_frame);
    } else {
        glDeleteTextures(1, &_framePixels);
    }
    // Colour alone: nothing is drawn with depth or stencil.
    glGenTextures(1, &_framePixels);
    glBindTexture(GL_TEXTURE_2D, _framePixels);
    // This storage cannot change its size, which is why a new texture replaces the old one above.
    // A side of 0 would be an error.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, std::max(width, 1), std::max(height, 1));
    glBindFramebuffer(GL_FRAMEBUFFER, _frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _framePixels, 0);
    // Not when the driver has no room for it. An empty window keeps a pixel, and draws nothing.
    _isFrameComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Noted even if the frame is incomplete, so that one the driver has refused is not tried again
    // at the same size on every call.
    _frameWidth = width;
    _frameHeight = height;
    return false;
}

void Gpu::releaseFrame()
{
    glDeleteFramebuffers(1, &_frame);
    glDeleteTextures(1, &_framePixels);
    // A zero name is what the other methods take for no kept frame, so the old size may stay as it
    // is.
    _frame = _framePixels = 0;
    _isFrameComplete = false;
    _largeChanges = 0;
}

void Gpu::warmUp(int width, int height)
{
    std::vector<std::unique_ptr<GpuTexture>> pictures;
    for (int count = 1; count <= WARMED_TEXTURES; ++count) {
        // The pictures pile up, so each round draws one texture more than the last and brings up
        // the program for that number.
        pictures.push_back(std::make_unique<GpuTexture>(*this, Bitmap::filled(1, 1, 0xFFFFFF)));
        DrawList list;
        const PixelBox pixel = PixelBox::of({0, 0, 1, 1});
        for (const auto& picture : pictures) {
            // Clear, so that nothing shows even in a picture that is read before the first frame.
            const auto corner = [](float x, float y) {
                return Vertex{.x = x, .y = y, .u = x, .v = y, .color = {0, 0, 0, 0}, .slot = 0};
            };
            list.add({corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)}, picture->binding(), BlendMode::Normal,
                     pixel, PixelBox::everything(), false);
        }
        drawToWindow(list, width, height);
    }
    // A kept frame may first be copied long after the driver has let its compiler go. Black, as the window is.
    const GpuTexture black(*this, Bitmap::filled(1, 1, 0));
    copyToWindow(black.name(), width, height);
    // Waits here, so that the work of compiling does not fall into the first real frame.
    glFinish();
}

void Gpu::drawToTexture(const DrawList& list, GpuTexture& target, Point origin)
{
    attach(target);
    // The clear colour is GL state shared by all targets, so it is set before each `draw()`. Here
    // it is transparent, to leave what the list does not cover empty.
    glClearColor(0, 0, 0, 0);
    draw(list, {{origin.x, origin.y, double(target.width()), double(target.height())},
                false,
                {0, 0, target.width(), target.height()}});
}

void Gpu::attach(GpuTexture& target)
{
    // One framebuffer serves all textures and has its attachment exchanged. `markChanged()` gives
    // the target a new content id and drops its claim to be opaque.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.name(), 0);
    glViewport(0, 0, target.width(), target.height());
    target.markChanged();
}

Gpu::Cut Gpu::Cut::intersection(const Cut& other) const
{
    const int left = std::max(x, other.x);
    const int first = std::max(y, other.y);
    // Parts that do not meet would give a negative size, which becomes 0: 0 to 10 and 20 to 30
    // give x 20 and width 0.
    return {left, first, std::max(0, std::min(x + width, other.x + other.width) - left),
            std::max(0, std::min(y + height, other.y + other.height) - first)};
}

void Gpu::draw(const DrawList& list, const Target& target)
{
    // What a whole frame clears to, under all that is drawn again.
    const bool isCut = target.drawn != Cut{0, 0, toInt(target.area.width), toInt(target.area.height)};
    if (isCut) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(target.drawn.x, target.drawn.y, target.drawn.width, target.drawn.height);
    }
    // Clearing obeys the scissor but not the viewport, so the cut above is what spares the rest of
    // a kept frame.
    glClear(GL_COLOR_BUFFER_BIT);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, list.quads().size() * sizeof(DrawList::Corners), list.quads().data(), GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : list.batches())
        drawBatch(batch, target);
    // Left off for whoever comes next: `runPass()` and the clear of a whole target rely on it.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void Gpu::drawBatch(const DrawList::Batch& batch, const Target& target)
{
    const Rect& area = target.area;
    const Rect scissor = batch.scissor.rect().intersection(area);
    // The batch's own cut, rounded as ever, so that a part drawn again shows the same pixels as a whole frame.
    Cut cut = target.drawn;
    if (scissor != area) {
        // GL counts a window's rows from below: in an area 600 high, a scissor from 100 to 150
        // starts at row 450. In a texture the list's first row is also GL's first.
        const double firstRow = target.isWindow ? area.bottom() - scissor.bottom() : scissor.y - area.y;
        cut =
            cut.intersection({toInt(scissor.x - area.x), toInt(firstRow), toInt(scissor.width), toInt(scissor.height)});
    }
    if (cut.isEmpty())
        return;
    if (cut == Cut{0, 0, toInt(area.width), toInt(area.height)}) {
        // A batch before this one may have left the scissor on.
        glDisable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        glScissor(cut.x, cut.y, cut.width, cut.height);
    }

    const ShaderProgram& program = programFor(batch);
    program.use();
    // Maps the area to GL's -1 to 1, with y turned over for a window. At a width of 800, x = 0
    // gives -1 and x = 800 gives 2 - 1 = 1.
    const Point scale{2 / area.width, (target.isWindow ? -2 : 2) / area.height};
    glUniform4f(program.uniform("uProjection"), float(scale.x), float(scale.y), float(-area.center().x * scale.x),
                float(-area.center().y * scale.y));
    if (batch.masks.size > 0)
        setMaskUniforms(program, batch.masks);
    for (int unit = 0; unit < batch.numTextures; ++unit)
        bind(unit, batch.textures[unit]);

    setBlending(batch.blendMode);
    pointAttributesAt(batch.firstQuad);
    // The indices start from 0 for each batch, as the attributes already point at its first quad.
    // The index buffer has room for `MAX_BATCH_QUADS`, which a batch must not exceed.
    glDrawElements(GL_TRIANGLES, batch.numQuads * static_cast<int>(QUAD_INDICES.size()), GL_UNSIGNED_SHORT, nullptr);
    ++_drawCalls;
}

const ShaderProgram& Gpu::programFor(const DrawList::Batch& batch)
{
    const bool isPlain = batch.numTextures == 1 && batch.textures[0].name == 0;
    // A batch with no picture counts as 0 textures and gets a program of its own. The number of
    // masks is the other half of the key.
    const std::pair key{isPlain ? 0 : batch.numTextures, batch.masks.size};
    // Looked up first, so that the shader sources are put together just for a new kind of batch
    // and not on each draw.
    if (!_batchPrograms.contains(key)) {
        _batchPrograms.try_emplace(key, shaders::batchVertex(key.second),
                                   shaders::batchFragment(key.first, key.second));
        _framesSinceCompiling = 0;
    }
    return _batchPrograms.at(key);
}

void Gpu::bind(int unit, const TextureBinding& texture)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    // Name 0 stands for no picture; the white pixel takes its place, so the shader has something
    // to read in that unit.
    glBindTexture(GL_TEXTURE_2D, texture.name ? texture.name : _white->name());
    glBindSampler(unit, _samplers[static_cast<std::size_t>(texture.smoothing)]);
}

const ShaderProgram& Gpu::beginPass(const char* fragmentSource)
{
    // The key is the pointer and not the text, so a pass has to hand in the same constant each
    // time to find its program again.
    const auto [made, isNew] = _passPrograms.try_emplace(fragmentSource, shaders::PASS_VERTEX, fragmentSource);
    if (isNew)
        _framesSinceCompiling = 0;
    const ShaderProgram& program = made->second;
    program.use();
    return program;
}

void Gpu::runPass(GpuTexture& target, const GpuTexture& source, const GpuTexture* secondSource)
{
    // The target must not be one of the sources, as reading a texture while drawing into it is
    // undefined in GL.
    attach(target);
    bind(0, source.binding());
    if (secondSource)
        bind(1, secondSource->binding());
    // The pass replaces what the target held, alpha included.
    setBlending(BlendMode::None);
    // No buffer feeds these four vertices, as `draw()` leaves no vertex array bound.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++_drawCalls;
}

Bitmap Gpu::readWindow(int x, int y, int width, int height, int windowHeight) const
{
    return read(0, x, y, width, height, windowHeight);
}

Bitmap Gpu::readFrame(int x, int y, int width, int height) const
{
    // Black, as the window is, before the first frame.
    if (!_frame)
        return Bitmap::filled(width, height, 0);
    return read(_frame, x, y, width, height, _frameHeight);
}

Bitmap Gpu::read(unsigned framebuffer, int x, int y, int width, int height, int framebufferHeight) const
{
    const std::ptrdiff_t stride = std::ptrdiff_t(width) * Bitmap::BYTES_PER_PIXEL;
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(stride * height)};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // GL counts rows from below: 20 rows from y = 10 in a height of 600 start at row 570. They
    // arrive lowest first, and four bytes to a pixel leave no padding between them.
    glReadPixels(x, framebufferHeight - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    const auto row = [&](int index) { return bitmap.pixels.begin() + index * stride; };
    // Swaps rows from the outside in to put the top one first. Of 5 rows, 0 and 4 change places,
    // then 1 and 3, and the middle one stays.
    for (int index = 0; index < height / 2; ++index)
        std::swap_ranges(row(index), row(index + 1), row(height - 1 - index));
    // The window is opaque whatever blending has left in its alpha.
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += Bitmap::BYTES_PER_PIXEL)
        bitmap.pixels[alpha] = 255;
    return bitmap;
}

} // namespace tarrowind
