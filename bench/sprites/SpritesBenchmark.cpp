// 5,000 moving sprites of one atlas, drawn three ways in turn, frame by frame, so that a busy machine
// slows all alike. Times are the whole process's processor time, the driver's threads included.

#include "base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <random>

namespace {
thread_local long allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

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

constexpr int NUM_SPRITES = 5000;
constexpr int SPRITE_SIZE = 16;
constexpr int ATLAS_COLUMNS = 8;
constexpr int ATLAS_SIZE = SPRITE_SIZE * ATLAS_COLUMNS;
constexpr int WIDTH = 1136;
constexpr int HEIGHT = 640;

struct Sprite {
    Point start;
    Point sway;
    Rect region;

    Point positionAt(double phase) const { return start + sway * phase; }
};

std::vector<Sprite> scatterSprites()
{
    std::mt19937 random(1);
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    const auto cell = [&] { return double(random() % ATLAS_COLUMNS * SPRITE_SIZE); };
    std::vector<Sprite> sprites;
    for (int i = 0; i < NUM_SPRITES; ++i) {
        sprites.push_back({{between(20, WIDTH - 40), between(20, HEIGHT - 40)},
                           {between(-20, 20), between(-20, 20)},
                           {cell(), cell(), SPRITE_SIZE, SPRITE_SIZE}});
    }
    return sprites;
}

Bitmap atlasBitmap()
{
    return Bitmap::filled(ATLAS_SIZE, ATLAS_SIZE, 0xE08040, 0.7);
}

class ThroughOurTree {
public:
    ThroughOurTree(Window& window, const std::vector<Sprite>& sprites) : _sprites(sprites), _renderer(window)
    {
        for (const Sprite& sprite : sprites)
            _stage->addChild(make<Image>(Texture::fromTexture(*_atlas, sprite.region)));
    }

    void record(double phase)
    {
        for (int i = 0; i < NUM_SPRITES; ++i)
            _stage->children()[i]->setPosition(_sprites[i].positionAt(phase));
        _renderer.record(*_stage);
    }

    void submit() { _renderer.submit(); }

private:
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
            for (const int corner : {0, 1, 2, 1, 3, 2})
                indices.push_back(static_cast<GLushort>(vertices.size() + corner));
            for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
                const Point position = sprite.start + corner * SPRITE_SIZE;
                const Point texel = Point{sprite.region.x, sprite.region.y} + corner * SPRITE_SIZE;
                vertices.push_back({float(2 * position.x / WIDTH - 1), float(1 - 2 * position.y / HEIGHT),
                                    float(texel.x / ATLAS_SIZE), float(texel.y / ATLAS_SIZE)});
            }
        }

        glGenVertexArrays(1, &_vertexArray);
        glBindVertexArray(_vertexArray);
        upload(GL_ARRAY_BUFFER, vertices);
        upload(GL_ELEMENT_ARRAY_BUFFER, indices);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnableVertexAttribArray(0);

        glGenTextures(1, &_texture);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, ATLAS_SIZE, ATLAS_SIZE, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     atlasBitmap().pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    void draw()
    {
        _program.use();
        glBindVertexArray(_vertexArray);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glBindSampler(0, 0);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, 6 * NUM_SPRITES, GL_UNSIGNED_SHORT, nullptr);
    }

private:
    template <class T>
    static void upload(GLenum target, const std::vector<T>& data)
    {
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glBindBuffer(target, buffer);
        glBufferData(target, data.size() * sizeof(T), data.data(), GL_STATIC_DRAW);
    }

    ShaderProgram _program{"layout(location = 0) in vec4 vertex; out vec2 uv;"
                           "void main() { uv = vertex.zw; gl_Position = vec4(vertex.xy, 0.0, 1.0); }",
                           "uniform sampler2D uTexture0; in vec2 uv; out vec4 color;"
                           "void main() { color = texture(uTexture0, uv); }"};
    GLuint _vertexArray = 0;
    GLuint _texture = 0;
};

/// It has a window and a context of its own, and makes them current when it draws.
class ThroughSdlRenderer {
public:
    explicit ThroughSdlRenderer(const std::vector<Sprite>& sprites) : _sprites(sprites)
    {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        _window = SDL_CreateWindow("", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL);
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
        if (!_renderer)
            throw std::runtime_error(SDL_GetError());
        _atlas = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, ATLAS_SIZE, ATLAS_SIZE);
        SDL_UpdateTexture(_atlas, nullptr, atlasBitmap().pixels.data(), ATLAS_SIZE * Bitmap::BYTES_PER_PIXEL);
        SDL_SetTextureBlendMode(_atlas, SDL_BLENDMODE_BLEND);
    }

    ~ThroughSdlRenderer()
    {
        SDL_DestroyRenderer(_renderer);
        SDL_DestroyWindow(_window);
    }

    void draw(double phase)
    {
        SDL_RenderClear(_renderer);
        for (const Sprite& sprite : _sprites) {
            const Point position = sprite.positionAt(phase);
            const SDL_Rect source{toInt(sprite.region.x), toInt(sprite.region.y), SPRITE_SIZE, SPRITE_SIZE};
            const SDL_FRect target{float(position.x), float(position.y), SPRITE_SIZE, SPRITE_SIZE};
            SDL_RenderCopyF(_renderer, _atlas, &source, &target);
        }
        SDL_RenderFlush(_renderer);
    }

private:
    const std::vector<Sprite>& _sprites;
    SDL_Window* _window;
    SDL_Renderer* _renderer;
    SDL_Texture* _atlas;
};

template <class F>
double millisecondsOf(F work)
{
    const std::clock_t start = std::clock();
    work();
    glFinish();
    return 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
}

struct Totals {
    double limit = 0;
    double ourRecording = 0;
    double ourSubmitting = 0;
    double sdl = 0;
    long ourAllocations = 0;
};

void sprites(benchmark::State& state)
{
    constexpr int WARM_UP_FRAMES = 5;

    const std::vector<Sprite> all = scatterSprites();
    Platform platform(Settings{.device = {.screenWidth = WIDTH, .screenHeight = HEIGHT}});
    ThroughOurTree ours(platform.window(), all);
    AsOnePrebuiltCall limit(all);
    const auto useOurContext = [window = SDL_GL_GetCurrentWindow(), context = SDL_GL_GetCurrentContext()] {
        SDL_GL_MakeCurrent(window, context);
    };
    auto sdl = std::make_unique<ThroughSdlRenderer>(all);

    int frame = 0;
    const auto drawAllWays = [&](Totals& totals) {
        const double phase = std::sin(++frame / 10.0);
        useOurContext();
        totals.ourAllocations -= allocations;
        totals.ourRecording += millisecondsOf([&] { ours.record(phase); });
        totals.ourSubmitting += millisecondsOf([&] { ours.submit(); });
        totals.ourAllocations += allocations;
        totals.limit += millisecondsOf([&] { limit.draw(); });
        totals.sdl += millisecondsOf([&] { sdl->draw(phase); });
    };
    Totals ignored;
    for (int i = 0; i < WARM_UP_FRAMES; ++i)
        drawAllWays(ignored);
    Totals totals;
    for (auto _ : state)
        drawAllWays(totals);
    sdl = nullptr;
    useOurContext();

    state.counters["ours/limit"] = (totals.ourRecording + totals.ourSubmitting) / totals.limit;
    state.counters["ourTreeAlone/limit"] = totals.ourRecording / totals.limit;
    state.counters["sdlRenderer/limit"] = totals.sdl / totals.limit;
    state.counters["ourAllocations"] = double(totals.ourAllocations);
}

BENCHMARK(sprites)->Iterations(150)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarrowind
