#include "asset-builder/pictures/Atlas.h"
#include "asset-builder/pictures/Picture.h"
#include "asset-builder/recipes/Recipes.h"

namespace tarrowind::assetbuilder {
namespace {

/// Sheets measure in points. The game shows these two packs at half their size in pixels, and so any block that
/// says `scale=2`: a picture that it shows at half size on every device, sharp where the screen is dense.
int scaleOf(const Statement& statement)
{
    if (const auto scale = statement.option("scale"))
        return toWhole(*scale);
    const auto folder = statement.value(1);
    return folder == "persistentEmdedded" || folder == "preloader" ? 2 : 1;
}

std::vector<Picture> picturesOf(const Statement& statement, const Templates& templates)
{
    std::vector<Picture> pictures;
    for (const auto& line : statement.children)
        std::ranges::move(readPictures(line, 0, templates, scaleOf(statement)), std::back_inserter(pictures));
    return pictures;
}

} // namespace

std::vector<Job> planAtlas(const Statement& statement, const Templates& templates)
{
    const auto folder = statement.value(1);
    // Named after its folder too: the game holds several folders' atlases in one manager, by file name.
    const auto name = statement.option("name").value_or(statement.sheet->stem().string());
    const auto path = folder + "/" + folder.substr(folder.rfind('/') + 1) + "-" + name + "Atlas";
    const auto pictures = picturesOf(statement, templates);

    Job job{.names = {path}, .input = "atlas " + path, .isSlow = true};
    for (const auto& picture : pictures) {
        job.names.push_back(folder + "/" + picture.name);
        job.input += picture.fingerprint();
    }
    job.run = [path, pictures] {
        std::vector<Sprite> sprites;
        for (const auto& picture : pictures)
            sprites.push_back({picture.name, picture.render()});
        return atlasFiles(path, sprites);
    };
    return {job};
}

std::vector<Job> planImages(const Statement& statement, const Templates& templates)
{
    std::vector<Job> jobs;
    for (const auto& picture : picturesOf(statement, templates)) {
        const auto path = statement.value(1) + "/" + picture.name;
        jobs.push_back({.names = {path}, .input = "image " + path + picture.fingerprint(), .run = [path, picture] {
                            return std::vector<File>{{path + ".png", picture.render().png()}};
                        }});
    }
    return jobs;
}

std::vector<Job> planTiles(const Statement& statement, const Templates& templates)
{
    const int tileSize = toWhole(statement.value(2));
    const bool keepsEmptyTiles = !isTrue(statement.option("sparse").value_or(""));
    std::vector<Job> jobs;
    for (const auto& picture : picturesOf(statement, templates)) {
        // The game gathers tiles by how their names begin, so the atlas must be called something else.
        const auto path = statement.value(1) + "/tiles-" + picture.name;
        const auto run = [=] {
            const auto whole = picture.render();
            auto files = atlasFiles(path, cutTiles(whole, picture.name, tileSize, keepsEmptyTiles));
            files.push_back({"previews/" + picture.name + ".png", whole.png()});
            return files;
        };
        jobs.push_back({.names = {path},
                        .input = path + toText(tileSize) + toText(keepsEmptyTiles) + picture.fingerprint(),
                        .run = run,
                        .isSlow = true});
    }
    return jobs;
}

} // namespace tarrowind::assetbuilder
