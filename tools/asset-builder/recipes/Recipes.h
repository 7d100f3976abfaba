#pragma once

#include "asset-builder/language/Templates.h"
#include "asset-builder/output/Job.h"

namespace tarrowind::assetbuilder {

/// The jobs that an outermost line of a sheet asks for.
std::vector<Job> plan(const Statement& statement, const Templates& templates);

// One recipe for each keyword; docs/art.md tells what the lines look like.

std::vector<Job> planAtlas(const Statement& statement, const Templates& templates);
std::vector<Job> planImages(const Statement& statement, const Templates& templates);
std::vector<Job> planTiles(const Statement& statement, const Templates& templates);
std::vector<Job> planLibrary(const Statement& statement, const Templates& templates);
std::vector<Job> planParticles(const Statement& statement, const Templates& templates);
std::vector<Job> planMap(const Statement& statement, const Templates& templates);
std::vector<Job> planSound(const Statement& statement, const Templates& templates);

} // namespace tarrowind::assetbuilder
