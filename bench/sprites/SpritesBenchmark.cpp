// 5,000 moving, tinted sprites of one atlas, drawn three ways in turn, frame by frame, so that a busy machine
// slows all alike. Times are the whole process's processor time, the driver's threads included. Large
// sprites measure mostly the driver's filling of pixels; tiny ones, where filling stops mattering, measure
// what it takes to turn the sprites into vertices.

#include "base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>
#include <random>

namespace {
// One count per thread, so allocations on the driver's threads do not show up in the benchmark's
// figure.
thread_local long allocations = 0;
}

// Replaces the global operator for the whole program; the default array form ends up here too.
// malloc(0) may return null, which operator new must not, so a size of zero asks for one byte.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

// Must stay paired with the malloc in operator new above.
[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace tarrowind {
namespace {

// Each sprite has four vertices, so the highest index is 19,999. The indices are GLushort, which
// ends at 65,535 and so allows at most 16,384 sprites.
constexpr int NUM_SPRITES = 5000;
// A sprite may be no larger than a cell: the last cell starts at 112, and 112 + 16 is just the
// atlas's 128.
constexpr int CELL_SIZE = 16;
constexpr int ATLAS_COLUMNS = 8;
constexpr int ATLAS_SIZE = CELL_SIZE * ATLAS_COLUMNS;
constexpr int WIDTH = 1136;
constexpr int HEIGHT = 640;
constexpr std::array<std::uint32_t, 4> TINTS{0xFFFFFF, 0xFFC0A0, 0xA0FFC0, 0xC0A0FF};

Bitmap atlasBitmap();

// A phase runs from -1 to 1, so a sprite strays at most 20 pixels from its start. With starts from
// 20 to 1096 across and a size of 16, the right edge stays below 1132 of 1136, and nothing is
// clipped.
struct Sprite {
    Point start;
    Point sway;
    /// In the atlas's pixels; as large as the sprite.
    Rect region;
    std::uint32_t tint;

    Point positionAt(double phase) const { return start + sway * phase; }
};

std::vector<Sprite> scatterSprites(int size)
{
    // The fixed seed gives each run the same scene. The braces below are evaluated from left to
    // right, so the order of the draws is fixed as well.
    std::mt19937 random(1);
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    const auto cell = [&] { return double(random() % ATLAS_COLUMNS * CELL_SIZE); };
    std::vector<Sprite> sprites;
    for (int i = 0; i < NUM_SPRITES; ++i) {
        sprites.push_back({{between(20, WIDTH - 40), between(20, HEIGHT - 40)},
                           {between(-20, 20), between(-20, 20)},
                           {cell(), cell(), double(size), double(size)},
                           TINTS[i % TINTS.size()]});
    }
    return sprites;
}

// Leaves the new buffer bound to its target, which the callers rely on: attribute pointers refer
// to the bound GL_ARRAY_BUFFER, and the bound vertex array records the index buffer.
template <class T>
GLuint upload(GLenum target, const std::vector<T>& data, GLenum usage)
{
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(data.size() * sizeof(T)), data.data(), usage);
    return buffer;
}

GLuint uploadAtlas()
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, ATLAS_SIZE, ATLAS_SIZE, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 atlasBitmap().pixels.data());
    // The default minifying filter expects mipmaps; as only level 0 is uploaded, the texture would
    // be incomplete without this line.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

std::vector<GLushort> quadIndices()
{
    std::vector<GLushort> indices;
    for (int quad = 0; quad < NUM_SPRITES; ++quad) {
        // Corners run top left, top right, bottom left, bottom right, and the two triangles share
        // the diagonal from 1 to 2. Quad 1 gives 4, 5, 6, 5, 7, 6. Whoever writes the vertices
        // must keep this order.
        for (const int corner : {0, 1, 2, 1, 3, 2})
            indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    return indices;
}

Bitmap atlasBitmap()
{
    // One colour fills all cells, so filtering at a cell's edge mixes in no other colour.
    return Bitmap::filled(ATLAS_SIZE, ATLAS_SIZE, 0xE08040, 0.7);
}

class ThroughOurTree {
public:
    /// As an atlas does, it gives sprites of one region the same texture.
    ThroughOurTree(Window& window, const std::vector<Sprite>& sprites) : _sprites(sprites), _renderer(window)
    {
        // The origin is enough as a key because all regions of a scene have the same size. With 8
        // by 8 cells, the 5,000 sprites share at most 64 textures.
        std::map<std::pair<double, double>, std::shared_ptr<Texture>> regions;
        for (const Sprite& sprite : sprites) {
            auto& texture = regions[{sprite.region.x, sprite.region.y}];
            if (!texture)
                texture = Texture::fromTexture(*_atlas, sprite.region);
            _stage->addChild(make<Image>(texture))->setColor(sprite.tint);
        }
    }

    /// What a game does before drawing: each sprite is put where it is now.
    void move(double phase)
    {
        // The constructor adds one child for each sprite in order, so child i belongs to sprite i.
        for (int i = 0; i < NUM_SPRITES; ++i)
            _stage->children()[i]->setPosition(_sprites[i].positionAt(phase));
    }

    void record() { _renderer.record(*_stage); }

    void submit() { _renderer.submit(); }

    /// What the window shows now, whoever drew it.
    Bitmap windowPixels() const { return _renderer.readPixels(); }

private:
    // Only a reference, so the caller's vector must outlive this object.
    const std::vector<Sprite>& _sprites;
    Renderer _renderer;
    std::shared_ptr<Texture> _atlas = Texture::fromBitmap(atlasBitmap());
    std::shared_ptr<Stage> _stage = make<Stage>(WIDTH, HEIGHT);
};

/// The limit: the vertices are on the GPU already, and nothing moves or is tinted.
class AsOnePrebuiltCall {
public:
    explicit AsOnePrebuiltCall(const std::vector<Sprite>& sprites)
    {
        std::vector<std::array<float, 4>> vertices;
        std::vector<GLushort> indices;
        for (const Sprite& sprite : sprites) {
            // Runs before this sprite's vertices are added, so vertices.size() is still the index
            // of its first corner.
            for (const int corner : {0, 1, 2, 1, 3, 2})
                indices.push_back(static_cast<GLushort>(vertices.size() + corner));
            for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
                // The width serves both axes, as sprites are square.
                const Point position = sprite.start + corner * sprite.region.width;
                const Point texel = Point{sprite.region.x, sprite.region.y} + corner * sprite.region.width;
                // Turns pixels, with y downwards, into clip space, with y upwards: x 284 of 1136
                // becomes -0.5, and y 160 of 640 becomes 0.5.
                vertices.push_back({float(2 * position.x / WIDTH - 1), float(1 - 2 * position.y / HEIGHT),
                                    float(texel.x / ATLAS_SIZE), float(texel.y / ATLAS_SIZE)});
            }
        }

        glGenVertexArrays(1, &_vertexArray);
        // Bound before the uploads, so that it records the index buffer and the attribute.
        glBindVertexArray(_vertexArray);
        upload(GL_ARRAY_BUFFER, vertices, GL_STATIC_DRAW);
        upload(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnableVertexAttribArray(0);
    }

    // Sets the state it needs afresh each time, as the other two ways draw in between and leave
    // their own behind.
    void draw()
    {
        _program.use();
        glBindVertexArray(_vertexArray);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, _texture);
        // A sampler object left on unit 0 would override the texture's own filter and wrapping.
        glBindSampler(0, 0);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, 6 * NUM_SPRITES, GL_UNSIGNED_SHORT, nullptr);
    }

private:
    ShaderProgram _program{"layout(location = 0) in vec4 vertex; out vec2 uv;"
                           "void main() { uv = vertex.zw; gl_Position = vec4(vertex.xy, 0.0, 1.0); }",
                           "uniform sampler2D uTexture0; in vec2 uv; out vec4 color;"
                           "void main() { color = texture(uTexture0, uv); }"};
    GLuint _vertexArray = 0;
    GLuint _texture = uploadAtlas();
};

/// What a plain hand-written batcher does: our vertices and tints, written afresh into one buffer every frame,
/// uploaded at once and drawn by one call.
class AsOneStreamingBatch {
public:
    explicit AsOneStreamingBatch(const std::vector<Sprite>& sprites) : _sprites(sprites), _vertices(4 * sprites.size())
    {
        glGenVertexArrays(1, &_vertexArray);
        glBindVertexArray(_vertexArray);
        upload(GL_ELEMENT_ARRAY_BUFFER, quadIndices(), GL_STATIC_DRAW);
        // Sets the buffer's size and leaves it bound for the attribute pointers that follow.
        _vertexBuffer = upload(GL_ARRAY_BUFFER, _vertices, GL_STREAM_DRAW);
        const auto point = [&](GLuint index, int size, GLenum type, std::size_t offset) {
            // Types other than float are normalised, so a colour byte of 255 reaches the shader as
            // 1.0.
            glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex),
                                  reinterpret_cast<const void*>(offset));
            glEnableVertexAttribArray(index);
        };
        point(0, 2, GL_FLOAT, offsetof(Vertex, x));
        point(1, 2, GL_FLOAT, offsetof(Vertex, u));
        point(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        point(3, 1, GL_FLOAT, offsetof(Vertex, slot));

        // Opaque tints, premultiplied as ours are.
        for (const Sprite& sprite : sprites) {
            // 0xFFC0A0 gives 255, 192 and 160 for the shifts 16, 8 and 0.
            const auto channel = [&](int shift) { return std::uint8_t(sprite.tint >> shift & 0xFF); };
            _colors.push_back({channel(16), channel(8), channel(0), 255});
        }
    }

    void draw(double phase)
    {
        // Moves on by four vertices per sprite and so fills exactly the 4 * sprites.size() that
        // the constructor made.
        Vertex* vertex = _vertices.data();
        for (std::size_t i = 0; i < _sprites.size(); ++i) {
            const Sprite& sprite = _sprites[i];
            const Point position = sprite.positionAt(phase);
            const auto x = float(position.x);
            const auto y = float(position.y);
            const auto size = float(sprite.region.width);
            const auto u = float(sprite.region.x / ATLAS_SIZE);
            const auto v = float(sprite.region.y / ATLAS_SIZE);
            const auto extent = float(sprite.region.width / ATLAS_SIZE);
            *vertex++ = {x, y, u, v, _colors[i], 0};
            *vertex++ = {x + size, y, u + extent, v, _colors[i], 0};
            *vertex++ = {x, y + size, u, v + extent, _colors[i], 0};
            *vertex++ = {x + size, y + size, u + extent, v + extent, _colors[i], 0};
        }

        _program.use();
        // Together with the shader's offset of (-1, 1), this maps y 0 to 1 and y 640 to -1. It
        // must follow use(), since glUniform2f acts on the current program.
        glUniform2f(_program.uniform("uScale"), 2.0F / WIDTH, -2.0F / HEIGHT);
        glBindVertexArray(_vertexArray);
        // The vertex array does not keep this binding; without it the upload would go to whichever
        // buffer was bound last.
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        // Specifying the whole store anew lets the driver hand out fresh memory instead of waiting
        // for a draw that still reads the old one.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_vertices.size() * sizeof(Vertex)), _vertices.data(), GL_STREAM_DRAW);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glBindSampler(0, 0);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, 6 * NUM_SPRITES, GL_UNSIGNED_SHORT, nullptr);
    }

private:
    const std::vector<Sprite>& _sprites;
    std::vector<Vertex> _vertices;
    std::vector<std::array<std::uint8_t, 4>> _colors;
    ShaderProgram _program{"layout(location = 0) in vec2 position; layout(location = 1) in vec2 coordinates;"
                           "layout(location = 2) in vec4 tint; uniform vec2 uScale; out vec2 uv; out vec4 color;"
                           "void main() { uv = coordinates; color = tint;"
                           "  gl_Position = vec4(position * uScale + vec2(-1.0, 1.0), 0.0, 1.0); }",
                           "uniform sampler2D uTexture0; in vec2 uv; in vec4 color; out vec4 fragment;"
                           "void main() { fragment = texture(uTexture0, uv) * color; }"};
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    GLuint _texture = uploadAtlas();
};

// std::clock() counts processor time, so idle waiting adds nothing. glFinish() makes the driver
// complete the work inside the measured span; otherwise part of it would be charged to the next
// way drawn.
template <class F>
double millisecondsOf(F work)
{
    const std::clock_t start = std::clock();
    work();
    glFinish();
    return 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
}

// Sums over all frames, not averages.
struct Totals {
    double limit = 0;
    double batcher = 0;
    double ourMoving = 0;
    double ourRecording = 0;
    double ourSubmitting = 0;
    long ourAllocations = 0;
};

/// The argument is the sprites' size in pixels.
void sprites(benchmark::State& state)
{
    constexpr int WARM_UP_FRAMES = 5;

    const std::vector<Sprite> all = scatterSprites(static_cast<int>(state.range(0)));
    // Comes before the three ways, whose constructors already create textures, and is destroyed
    // after them.
    Platform platform(Settings{.device = {.screenWidth = WIDTH, .screenHeight = HEIGHT}});
    ThroughOurTree ours(platform.window(), all);
    AsOnePrebuiltCall limit(all);
    AsOneStreamingBatch batcher(all);

    // The batcher must draw what we draw, or it would be no yardstick.
    constexpr double CHECKED_PHASE = 0.3;
    constexpr int MOST_CHANNEL_ERROR = 8;
    batcher.draw(CHECKED_PHASE);
    // Must be read before ours.submit() draws over the batcher's picture.
    const Bitmap batched = ours.windowPixels();
    ours.move(CHECKED_PHASE);
    ours.record();
    ours.submit();
    const Bitmap drawn = ours.windowPixels();
    for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
        // Compares channel by channel: a difference of 8 passes, and 9 ends the benchmark before
        // any frame is timed.
        if (std::abs(drawn.pixels[i] - batched.pixels[i]) > MOST_CHANNEL_ERROR)
            return state.SkipWithError("The batcher's picture differs from ours");
    }

    int frame = 0;
    const auto drawAllWays = [&](Totals& totals) {
        // The count runs on through the warm-up, so timing starts at sin(0.6). One full sway takes
        // about 63 frames.
        const double phase = std::sin(++frame / 10.0);
        // Subtracting the count before and adding it after leaves the difference: 1,000 before and
        // 1,012 after add 12. Both reads enclose our three phases only.
        totals.ourAllocations -= allocations;
        totals.ourMoving += millisecondsOf([&] { ours.move(phase); });
        totals.ourRecording += millisecondsOf([&] { ours.record(); });
        totals.ourSubmitting += millisecondsOf([&] { ours.submit(); });
        totals.ourAllocations += allocations;
        totals.limit += millisecondsOf([&] { limit.draw(); });
        totals.batcher += millisecondsOf([&] { batcher.draw(phase); });
    };
    // Takes the first frames, which may include one-off costs, and is then dropped.
    Totals ignored;
    for (int i = 0; i < WARM_UP_FRAMES; ++i)
        drawAllWays(ignored);
    Totals totals;
    for (auto _ : state)
        drawAllWays(totals);

    const double ourTotal = totals.ourMoving + totals.ourRecording + totals.ourSubmitting;
    state.counters["ours/batcher"] = ourTotal / totals.batcher;
    state.counters["ours/limit"] = ourTotal / totals.limit;
    state.counters["batcher/limit"] = totals.batcher / totals.limit;
    state.counters["ourTreeAlone/batcher"] = totals.ourRecording / totals.batcher;
    state.counters["ourMoving/batcher"] = totals.ourMoving / totals.batcher;
    // The sum over all timed frames: one allocation per frame would read as 150.
    state.counters["ourAllocations"] = double(totals.ourAllocations);
}

// The fixed iterations make each run cover the same phases. The benchmark's own time includes all
// three ways together, so the comparison lies in the counters.
BENCHMARK(sprites)->Arg(16)->Arg(2)->Iterations(150)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarrowind
