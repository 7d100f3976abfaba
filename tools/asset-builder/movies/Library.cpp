#include "asset-builder/movies/Library.h"

#include "asset-builder/pictures/Atlas.h"

#include <nlohmann/json.hpp>

#include <numbers>

namespace tarrowind::assetbuilder {
namespace {

constexpr int FRAME_RATE = 30;

/// What shows, with a clear pixel around it to keep the edges of a turned picture smooth.
Box trimmedBox(const Bitmap& bitmap)
{
    const auto visible = bitmap.visibleBox();
    const int left = std::max(0, visible.x - 1);
    const int top = std::max(0, visible.y - 1);
    return {left, top, std::min(bitmap.width(), visible.x + visible.width + 1) - left,
            std::min(bitmap.height(), visible.y + visible.height + 1) - top};
}

nlohmann::json keyframeOf(int frame, const Timeline::Layer& layer, double pivotX, double pivotY)
{
    nlohmann::json key = {{"frame", frame}, {"symbol", layer.symbol}};
    const auto put = [&](const char* member, double value, double fallback) {
        if (const double rounded = std::round(value * 100) / 100; rounded != fallback)
            key[member] = rounded;
    };
    const auto& placement = layer.frames[frame];
    put("x", placement.x, 0);
    put("y", placement.y, 0);
    put("pivotX", pivotX, 0);
    put("pivotY", pivotY, 0);
    put("rotation", placement.rotation, 0);
    put("scaleX", placement.scaleX, 1);
    put("scaleY", placement.scaleY, 1);
    put("alpha", placement.alpha, 1);
    if (!layer.blend.empty())
        key["blend"] = layer.blend;
    return key;
}

} // namespace

RenderedLibrary::RenderedLibrary(const Library& library) : _library(library)
{
    for (const auto& picture : library.pictures) {
        const auto bitmap = picture.render();
        const auto box = trimmedBox(bitmap);
        _pieces.emplace(picture.name, Piece{bitmap.part(box), (picture.originX - box.x) / library.scale,
                                            (picture.originY - box.y) / library.scale});
    }
}

std::string RenderedLibrary::archive() const
{
    std::vector<Sprite> sprites;
    for (const auto& [name, piece] : _pieces)
        sprites.push_back({name, piece.bitmap});

    std::vector<File> files;
    std::vector<std::string> atlases;
    for (const auto& page : packAtlas(sprites)) {
        atlases.push_back("atlas" + std::to_string(atlases.size()));
        std::ranges::move(page.files(atlases.back()), std::back_inserter(files));
    }
    files.push_back({"library.json", description(atlases)});
    return zip(files);
}

std::string RenderedLibrary::description(const std::vector<std::string>& atlases) const
{
    using nlohmann::json;
    json library = {{"frameRate", FRAME_RATE}, {"atlases", json::array()}, {"movies", json::array()}};
    for (const auto& atlas : atlases)
        library["atlases"].push_back({{"name", atlas}, {"scale", _library.scale}});

    for (const auto& timeline : _library.movies) {
        json labels = json::array();
        for (const auto& [frame, name] : timeline.labels)
            labels.push_back({{"frame", frame}, {"name", name}});

        json layers = json::array();
        for (const auto& layer : timeline.layers) {
            const auto piece = _pieces.find(layer.symbol);
            json keyframes = json::array();
            for (const int frame : layer.keyframes()) {
                keyframes.push_back(piece == _pieces.end()
                                        ? keyframeOf(frame, layer, 0, 0)
                                        : keyframeOf(frame, layer, piece->second.pivotX, piece->second.pivotY));
                if (timeline.cuts.contains(frame + 1))
                    keyframes.back()["ease"] = "hold";
            }
            layers.push_back({{"name", layer.name}, {"keyframes", std::move(keyframes)}});
        }
        library["movies"].push_back(
            {{"name", timeline.name}, {"frames", timeline.frameCount}, {"labels", labels}, {"layers", layers}});
    }
    return library.dump();
}

Bitmap RenderedLibrary::filmStrip(const Box& cell, int step) const
{
    constexpr int WIDEST = 2000;
    const auto& movie = _library.movies.at(0);
    const int count = (movie.frameCount + step - 1) / step;
    const int columns = std::clamp(WIDEST / cell.width, 1, count);
    const Bitmap strip(columns * cell.width, (count + columns - 1) / columns * cell.height);
    const auto canvas = strip.canvas();
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        cairo_identity_matrix(canvas.get());
        cairo_translate(canvas.get(), i % columns * cell.width + cell.x, row * cell.height + cell.y);
        drawFrame(movie, i * step, 1, canvas.get());
    }
    return strip;
}

void RenderedLibrary::drawFrame(const Timeline& movie, int frame, double alpha, cairo_t* canvas) const
{
    for (const auto& layer : movie.layers) {
        const auto& placement = layer.frames[frame % movie.frameCount];
        if (placement.scaleX == 0 || placement.scaleY == 0)
            continue;
        cairo_save(canvas);
        cairo_translate(canvas, placement.x, placement.y);
        cairo_rotate(canvas, placement.rotation * std::numbers::pi / 180);
        cairo_scale(canvas, placement.scaleX, placement.scaleY);
        if (const auto piece = _pieces.find(layer.symbol); piece != _pieces.end()) {
            cairo_translate(canvas, -piece->second.pivotX, -piece->second.pivotY);
            cairo_scale(canvas, 1.0 / _library.scale, 1.0 / _library.scale);
            cairo_set_source_surface(canvas, piece->second.bitmap.surface(), 0, 0);
            cairo_paint_with_alpha(canvas, alpha * placement.alpha);
        } else {
            drawFrame(*std::ranges::find(_library.movies, layer.symbol, &Timeline::name), frame,
                      alpha * placement.alpha, canvas);
        }
        cairo_restore(canvas);
    }
}

} // namespace tarrowind::assetbuilder
