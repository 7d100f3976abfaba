/*
 * Merges the data files, expands them into game and server content, adds the texts, checks the
 * result and writes three files. Mistakes from the expansion and from the checks gather in one
 * list, so that a single run reports them together. The first write comes after that list has
 * proved empty.
 */
#include "content-compiler/Compiler.h"

#include "base/Files.h"
#include "content-compiler/Checks.h"
#include "content-compiler/SourceFiles.h"
#include "content-compiler/Texts.h"

#include <fmt/core.h>

#include <set>

namespace tarrowind::contentcompiler {

namespace {

/// FNV-1a, cut to a positive number with room for the development server to count up from it.
std::int32_t versionOf(std::string_view bytes)
{
    std::uint32_t hash = 2166136261U;
    for (const unsigned char byte : bytes)
        hash = (hash ^ byte) * 16777619U;
    // The shift leaves 30 bits, so the result lies between 1 and 1073741824.
    return static_cast<std::int32_t>(hash >> 2) + 1;
}

std::string report(const std::vector<Problem>& problems, const SourceFiles& files)
{
    // The set sorts the lines and drops repeats: two heroes with the same unknown class give one
    // identical line.
    std::set<std::string> lines;
    for (const auto& problem : problems)
        lines.insert(fmt::format("{}: error: {}\n", files.locate(problem.id), problem.message));
    std::string text;
    for (const auto& line : lines)
        text += line;
    return text;
}

} // namespace

std::vector<std::string> compileContent(const std::filesystem::path& root, const std::filesystem::path& contentFolder,
                                        const std::filesystem::path& outputFolder)
{
    const SourceFiles files(root, contentFolder / "data");
    std::vector<Problem> problems;
    CompiledWorld world = expand(files.merged(), problems);

    // Printed without texts and version, so that what is made from it stands when only a text changes.
    const std::string readable = files.print(world.game);

    std::vector<std::string> warnings;
    world.game.langTexts = readTexts(contentFolder / "texts", warnings);
    world.game.dialogTexts = readTexts(contentFolder / "dialogue", warnings);
    check(world, problems);
    if (!problems.empty())
        throw std::runtime_error(report(problems, files));
    // Hashed with the texts but before the new version is stored, so that equal content gets an
    // equal version.
    world.game.version = versionOf(proto::encode(world.game));

    const auto readablePath = outputFolder / "gameContent.txt";
    if (!std::filesystem::exists(readablePath) || asText(readWholeFile(readablePath)) != readable)
        replaceFile(readablePath, asBytes(readable));
    replaceFile(outputFolder / "serverWorld.bin", asBytes(proto::encode(world.server)));
    replaceFile(outputFolder / "gameContent.bin", asBytes(proto::encode(world.game)));
    return warnings;
}

} // namespace tarrowind::contentcompiler
