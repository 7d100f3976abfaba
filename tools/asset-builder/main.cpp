/*
 * Runs one asset build from the paths on the command line, sending warnings and errors to the
 * error stream and the summary to standard output.
 */
#include "asset-builder/AssetBuilder.h"
#include "asset-builder/output/Files.h"

#include <iostream>

int main(int argc, char** argv)
{
    // The program's own name counts too, hence six for five arguments. Exit code 2 means wrong
    // usage, 1 an error.
    if (argc != 6) {
        std::cerr << "usage: asset-builder PROJECT GAME_CONTENT_TEXT ICONS CACHE OUTPUT\n";
        return 2;
    }
    try {
        const std::filesystem::path project = argv[1];
        const auto report = tarrowind::assetbuilder::buildAssets({
            .sources = {project / "content/art", project / "content/sound"},
            .builderSources = project / "tools/asset-builder",
            .gameContent = argv[2],
            .icons = argv[3],
            .cache = argv[4],
            .output = argv[5],
        });
        std::string warnings;
        for (const auto& warning : report.warnings)
            warnings += "warning: " + warning + "\n";
        std::cerr << warnings;
        // Written even without warnings, and a failure here also ends in exit code 1.
        tarrowind::assetbuilder::writeFile(std::filesystem::path(argv[5]) / "art-warnings.txt", warnings);
        std::cout << "Art " << report.version << ": " << report.jobsRun << " of " << report.jobs << " jobs run\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
