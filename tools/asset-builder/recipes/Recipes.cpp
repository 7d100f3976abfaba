/*
 * Looks up a statement's keyword in a table of planners and lets the one it finds make the jobs. A
 * keyword outside the table is an error, raised inside blame like the planners' own.
 */
#include "asset-builder/recipes/Recipes.h"

namespace tarrowind::assetbuilder {
namespace {

/// `copy PATH FILE`: a file that lies beside the sheet, as it is.
std::vector<Job> planCopy(const Statement& statement, const Templates&)
{
    // Read while planning, since the bytes are part of the job's input; the run hands back the
    // copy it captured.
    const File file{statement.value(1), readFile(statement.sheet->parent_path() / statement.value(2))};
    return {{.names = {file.path}, .input = file.path + file.bytes, .run = [file] { return std::vector{file}; }}};
}

} // namespace

std::vector<Job> plan(const Statement& statement, const Templates& templates)
{
    static const std::map<std::string, decltype(&plan)> RECIPES = {
        {"atlas", planAtlas},         {"images", planImages}, {"tiles", planTiles}, {"library", planLibrary},
        {"particles", planParticles}, {"map", planMap},       {"sound", planSound}, {"copy", planCopy},
    };
    return statement.blame([&] {
        const auto recipe = RECIPES.find(statement.keyword());
        if (recipe == RECIPES.end())
            throw std::runtime_error("unknown keyword '" + statement.keyword() + "'");
        auto jobs = recipe->second(statement, templates);
        // The planners leave the place unset; it is filled in here for all of them.
        for (auto& job : jobs)
            job.place = statement.place();
        return jobs;
    });
}

} // namespace tarrowind::assetbuilder
