/*
 * Reads all sheets and templates from the source folders, expands the sheets into statements,
 * plans these into jobs, gets an entry for each job from the cache and publishes the entries.
 * Planning and the cache work run on several threads, but each result goes to the slot of its
 * index, so the order of the output does not depend on which thread finishes first.
 */
#include "asset-builder/AssetBuilder.h"

#include "asset-builder/language/SheetReader.h"
#include "asset-builder/language/Templates.h"
#include "asset-builder/output/Cache.h"
#include "asset-builder/output/Publisher.h"
#include "asset-builder/recipes/Recipes.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

namespace tarrowind::assetbuilder {
namespace {

// Runs work once for each index below count, the threads drawing the next index from a shared
// counter. An exception ends its worker and is thrown again by get(), while the other workers
// carry on with the remaining indices. Futures from std::async wait for their threads when
// destroyed, and `workers` is destroyed before `next`, so no thread outlives the counter.
void inParallel(size_t count, const std::function<void(size_t)>& work)
{
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers;
    // hardware_concurrency may answer 0 when it does not know; one worker still runs then.
    for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (size_t index = next++; index < count; index = next++)
                work(index);
        }));
    }
    for (auto& worker : workers)
        worker.get();
}

// The contents are joined in the order that filesBelow gives, so the hash is steady only as long
// as that order is.
std::string hashOfFolder(const std::filesystem::path& folder)
{
    std::string text;
    for (const auto& file : filesBelow(folder))
        text += readFile(file);
    return hashOf(text);
}

std::vector<Job> planAll(const std::vector<Statement>& statements, const Templates& templates)
{
    std::vector<std::vector<Job>> plans(statements.size());
    inParallel(statements.size(), [&](size_t i) { plans[i] = plan(statements[i], templates); });

    std::vector<Job> jobs;
    for (auto& planned : plans)
        std::ranges::move(planned, std::back_inserter(jobs));
    // Slow jobs come first, so that a long one does not start last while the other threads run
    // dry. The stable sort keeps the order of the statements within both groups.
    std::ranges::stable_sort(jobs, std::greater{}, &Job::isSlow);
    return jobs;
}

/// The game finds assets by name alone, so of two namesakes in one folder it would show either.
std::vector<std::string> findNamesakes(const std::vector<Job>& jobs)
{
    std::vector<std::string> warnings;
    std::map<std::string, std::string> places;
    for (const auto& job : jobs) {
        for (const auto& name : job.names) {
            // emplace leaves the first place in the map, so a name made at A, B and C gives two
            // warnings, both pointing to A.
            const auto [first, isNew] = places.emplace(name, job.place);
            if (!isNew)
                warnings.push_back(job.place + ": " + name + " is also made at " + first->second);
        }
    }
    return warnings;
}

} // namespace

BuildReport buildAssets(const BuildSettings& settings)
{
    SheetReader sheets(readTables(readFile(settings.gameContent)));
    Templates templates(settings.icons);
    for (const auto& folder : settings.sources) {
        for (const auto& file : filesBelow(folder)) {
            // The extension is asked first: an .art file in a folder "templates" is still a sheet.
            if (file.extension() == ".art" || file.extension() == ".sound")
                sheets.add(file, readFile(file));
            else if (file.parent_path().filename() == "templates")
                templates.add(file.string(), readFile(file));
        }
    }
    const auto jobs = planAll(sheets.expand(), templates);

    Cache cache(settings.cache, hashOfFolder(settings.builderSources));
    std::vector<std::filesystem::path> entries(jobs.size());
    inParallel(jobs.size(), [&](size_t i) { entries[i] = cache.entryOf(jobs[i]); });

    return {.version = publish(entries, settings.output),
            .jobs = jobs.size(),
            .jobsRun = cache.misses(),
            .warnings = findNamesakes(jobs)};
}

} // namespace tarrowind::assetbuilder
