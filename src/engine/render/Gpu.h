#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/ShaderProgram.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tarrowind {

class GpuTexture;

/// Carries out draw lists and filter passes in the current GL ES 3.0 context, which must outlive it.
class Gpu {
public:
    Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    /// Deletes the textures that were let go, restarts the count of draw calls, lets the driver free its compiler
    /// once `COMPILER_KEPT_FRAMES` frames have made no program, and counts the frames since a large change.
    void beginFrame();
    /// Counts a frame that hands the driver nothing, as most of a still picture's: the counts of frames above are on
    /// the wall, not of frames drawn.
    void passFrame();
    /// Programs come in bursts, as a screen or a battle first draws its kinds of batch. Two seconds at 60 frames.
    static constexpr int COMPILER_KEPT_FRAMES = 120;
    int drawCalls() const { return _drawCalls; }

    /// Clears the window to black and draws in its pixels.
    void drawToWindow(const DrawList& list, int width, int height);
    /// Draws only what lies in `changed` again, into a frame of the window's size that it keeps, which holds the
    /// picture that the list changed from if `isKept`, and then gives that frame to the window whole; the frame is
    /// drawn whole if it held another picture or was made anew. While no frame is kept, a change of three quarters
    /// of the window or more is drawn whole straight into the window, as drawing it over a frame and copying that
    /// costs about as much, and so is a smaller one until `SETTLED_FRAMES` frames have passed since the last large
    /// one, as the frame costs the driver some megabytes; it goes after `FRAME_KEPT_FRAMES` large ones in a row.
    /// True if the kept frame holds the list's picture, false if only the window does.
    bool drawFrame(const DrawList& list, int width, int height, const PixelBox& changed, bool isKept);
    /// Half a second of a dragged map at 60 frames.
    static constexpr int FRAME_KEPT_FRAMES = 30;
    /// A second at 60 frames: a screen that has settled into small changes, a blinking cursor or a ticking
    /// countdown, has them drawn over the kept frame from then on.
    static constexpr int SETTLED_FRAMES = 60;
    /// Draws a pixel of one to `WARMED_TEXTURES` pictures into the window, with the usual smoothing and blending,
    /// and a copy of a frame into it, and waits for them: the driver compiles a shader for the state and the
    /// target that it first draws with.
    void warmUp(int width, int height);
    static constexpr int WARMED_TEXTURES = 4;
    /// Clears the target and draws the list with `origin` at the target's corner.
    void drawToTexture(const DrawList& list, GpuTexture& target, Point origin);

    /// Makes a fragment shader of `Shaders.h` current, so that its uniforms can be set before `runPass()`.
    const ShaderProgram& beginPass(const char* fragmentSource);
    void runPass(GpuTexture& target, const GpuTexture& source, const GpuTexture* secondSource = nullptr);

    /// The part of the window that was drawn last, from its top left corner.
    Bitmap readWindow(int x, int y, int width, int height, int windowHeight) const;
    /// The same of the kept frame.
    Bitmap readFrame(int x, int y, int width, int height) const;

private:
    friend class GpuTexture;

    /// Pixels of a target as GL counts them, from its first row.
    struct Cut {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        Cut intersection(const Cut& other) const;
        bool isEmpty() const { return width <= 0 || height <= 0; }
        friend bool operator==(const Cut&, const Cut&) = default;
    };

    /// What is being drawn into, in a list's pixels, and the part of it that may change. A window's rows, and
    /// those of the frame kept for it, run upward.
    struct Target {
        Rect area;
        bool isWindow;
        Cut drawn;
    };

    void createBuffers();
    void createSamplers();
    void attach(GpuTexture& target);
    /// Makes the kept frame the size of the window, if it is not; true if it was.
    bool keepFrame(int width, int height);
    void releaseFrame();
    void copyToWindow(unsigned texture, int width, int height);
    Bitmap read(unsigned framebuffer, int x, int y, int width, int height, int framebufferHeight) const;
    void draw(const DrawList& list, const Target& target);
    void drawBatch(const DrawList::Batch& batch, const Target& target);
    const ShaderProgram& programFor(const DrawList::Batch& batch);
    void bind(int unit, const TextureBinding& texture);

    std::shared_ptr<std::vector<unsigned>> _retiredTextures = std::make_shared<std::vector<unsigned>>();
    std::unique_ptr<GpuTexture> _white;
    std::map<std::pair<int, int>, ShaderProgram> _batchPrograms;
    std::map<const char*, ShaderProgram> _passPrograms;
    /// By `TextureSmoothing`.
    std::array<unsigned, 3> _samplers{};
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    unsigned _framebuffer = 0;
    /// What the window was last given, its colour alone: the window's own buffer is lost as it presents.
    unsigned _frame = 0;
    unsigned _framePixels = 0;
    int _frameWidth = 0;
    int _frameHeight = 0;
    bool _isFrameComplete = false;
    /// In a row, over the kept frame.
    int _largeChanges = 0;
    int _framesSinceLargeChange = 0;
    int _drawCalls = 0;
    /// While the compiler may hold its tables for the next program.
    std::optional<int> _framesSinceCompiling;
};

} // namespace tarrowind
