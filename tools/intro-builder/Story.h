#pragma once

#include <cairo.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace tarrowind::intro {

/// The story told before the first battle, as pictures: the map, the heroes who gather, the battle they go to.
/// Everything is drawn from the built art, so the film follows the art.
class Story {
public:
    static constexpr int WIDTH = 960;
    static constexpr int HEIGHT = 540;
    static constexpr int FRAMES_PER_SECOND = 24;
    static constexpr double LENGTH = 32;

    /// Reads the pictures from a build folder's `previews/` and `pack/`. Throws for a missing one.
    explicit Story(const std::filesystem::path& buildFolder);

    /// Draws the picture at `seconds` into a surface of `WIDTH` x `HEIGHT`.
    void draw(cairo_t* cairo, double seconds) const;

private:
    struct SurfaceCloser {
        void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    };
    using Surface = std::unique_ptr<cairo_surface_t, SurfaceCloser>;

    cairo_surface_t* picture(const std::string& name) const { return _pictures.at(name).get(); }
    void drawMap(cairo_t* cairo, double seconds) const;
    void drawGathering(cairo_t* cairo, double seconds) const;
    void drawBattle(cairo_t* cairo, double seconds) const;
    void drawPicture(cairo_t* cairo, const std::string& name, double x, double y, double scale, double alpha,
                     bool mirrored = false) const;

    std::map<std::string, Surface> _pictures;
};

} // namespace tarrowind::intro
