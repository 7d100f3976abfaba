/*
 * Plans the jobs for two kinds of archive, a library of pictures with movies and a particle
 * effect. Both planners read their whole statement at once, so mistakes in it are thrown while
 * planning, and leave the rendering and packing to `run`. The cache finds a job's files by `input`
 * alone, so whatever `run` uses must also go into that text. If something were left out, a change
 * to it would bring back the old files.
 */
#include "asset-builder/movies/Library.h"
#include "asset-builder/pictures/Atlas.h"
#include "asset-builder/recipes/Recipes.h"

#include <fmt/core.h>

#include <algorithm>

namespace tarrowind::assetbuilder {
namespace {

/// A layer shows a picture or a movie that came before, so no movie can contain itself.
void checkSymbols(const Timeline& movie, const Library& library)
{
    // `planLibrary` calls this before it adds the movie, so the movie's own name is not found
    // either.
    for (const auto& layer : movie.layers) {
        if (!std::ranges::count(library.pictures, layer.symbol, &Picture::name) &&
            !std::ranges::count(library.movies, layer.symbol, &Timeline::name))
            throw std::runtime_error("no texture or movie '" + layer.symbol + "' comes before this movie");
    }
}

std::string fingerprintOf(const Library& library)
{
    // Pictures and movies go in by order as well as content, so moving a line in the sheet also
    // changes the text.
    std::string text;
    for (const auto& picture : library.pictures)
        text += picture.fingerprint();
    for (const auto& movie : library.movies) {
        text += fmt::format("movie {} {}\n", movie.name, movie.frameCount);
        for (const auto& [frame, label] : movie.labels)
            text += fmt::format("label {} {}\n", frame, label);
        for (const int frame : movie.cuts)
            text += fmt::format("cut {}\n", frame);
        for (const auto& layer : movie.layers) {
            text += fmt::format("layer {} {} {}\n", layer.name, layer.symbol, layer.blend);
            // The raw bytes keep every bit of the numbers, which formatting could round. This
            // works because a `Placement` is nothing but doubles; a member that is a pointer or
            // leaves padding would make the bytes differ between equal layers.
            text.append(reinterpret_cast<const char*>(layer.frames.data()), std::span(layer.frames).size_bytes());
        }
    }
    return text;
}

} // namespace

std::vector<Job> planLibrary(const Statement& statement, const Templates& templates)
{
    const auto path = statement.value(1);
    Library library{.scale = static_cast<int>(statement.number("scale", 2))};
    Box previewCell;
    // Stays 0 without a `preview` line, and then no film strip is made.
    int previewStep = 0;
    for (const auto& line : statement.children) {
        line.blame([&] {
            if (line.keyword() == "texture") {
                std::ranges::move(readPictures(line, 1, templates, library.scale),
                                  std::back_inserter(library.pictures));
            } else if (line.keyword() == "movie") {
                // The check sees only what earlier lines have added, so the order of the lines in
                // the sheet matters.
                auto movie = readTimeline(line);
                checkSymbols(movie, library);
                library.movies.push_back(std::move(movie));
            } else if (line.keyword() == "preview") {
                // `toWhole` reads text, so the number is turned into text first.
                const auto whole = [&](const char* key, double fallback) {
                    return toWhole(toText(line.number(key, fallback)));
                };
                previewCell = {whole("x", 200), whole("y", 200), std::max(1, whole("w", 400)), whole("h", 400)};
                previewStep = whole("step", 5);
            } else {
                throw std::runtime_error("a library has no '" + line.keyword() + "'");
            }
        });
    }

    // Captures copies, because the job outlives this function and its local variables.
    const auto run = [=] {
        const RenderedLibrary rendered(library);
        std::vector<File> files = {{path, rendered.archive()}};
        if (previewStep > 0) {
            // A library at "a/b.zip" gets its film strip at "previews/b.png".
            files.push_back({"previews/" + std::filesystem::path(path).stem().string() + ".png",
                             rendered.filmStrip(previewCell, previewStep).png()});
        }
        return files;
    };
    // The preview's settings count as input too, since the film strip is one of the job's files.
    const auto [x, y, width, height] = previewCell;
    const auto input =
        fmt::format("{} {} {} {} {} {} {}", path, x, y, width, height, previewStep, fingerprintOf(library));
    return {{.names = {path}, .input = input, .run = run}};
}

std::vector<Job> planParticles(const Statement& statement, const Templates& templates)
{
    const auto path = statement.value(1);
    std::vector<File> entries = {{"descriptor.json", R"({"version": 2.1})"}};
    std::vector<Picture> pictures;
    for (const auto& emitter : statement.children) {
        emitter.blame([&] {
            if (emitter.keyword() != "emitter" || emitter.children.empty())
                throw std::runtime_error("expected an emitter, with its pictures under it");
            // Word 1 is the emitter's id, and the words from 2 on are the template calls that give
            // its XML.
            const auto id = emitter.value(1);
            entries.push_back({"particleEmitter_" + id + ".xml",
                               templates.expand(std::span(emitter.words).subspan(2), emitter.scope)});
            // Numbers start again at 0 for each emitter, so the second picture of `fire` is
            // `emitter_fire_image_1`. The id keeps the names of different emitters apart in the
            // atlas they share.
            int number = 0;
            for (const auto& line : emitter.children) {
                const auto name = fmt::format("emitter_{}_image_{}", id, number++);
                pictures.push_back(line.blame([&] { return readPicture(name, line, 0, templates); }));
            }
        });
    }

    // The expanded XML goes in, not the sheet's words, so a change in a template that alters the
    // result changes the input as well.
    auto input = path;
    for (const auto& entry : entries)
        input += entry.path + entry.bytes;
    for (const auto& picture : pictures)
        input += picture.fingerprint();
    const auto run = [=] {
        std::vector<Sprite> sprites;
        for (const auto& picture : pictures)
            sprites.push_back({picture.name, picture.render()});
        // The archive has a single atlas under a fixed name, so a second page has no place in it.
        // An effect without pictures fails here too, as it gives no page at all.
        const auto pages = packAtlas(sprites);
        if (pages.size() != 1)
            throw std::runtime_error("the pictures of an effect must fill one atlas");
        // Copied because the captured `entries` are const inside the lambda, which also leaves
        // them intact for another call.
        auto files = entries;
        std::ranges::move(pages.front().files("atlas_0"), std::back_inserter(files));
        return std::vector<File>{{path, zip(files)}};
    };
    return {{.names = {path}, .input = input, .run = run}};
}

} // namespace tarrowind::assetbuilder
