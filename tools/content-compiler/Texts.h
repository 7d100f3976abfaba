#pragma once

#include "proto/Texts.h"

#include <filesystem>
#include <map>

namespace tarrowind::contentcompiler {

/// A language's texts by id, as its files give them.
using TextTable = std::map<std::string, std::string>;

/// The texts of `<folder>/<language>/*.txt` for each of the game's languages, without filling any gaps.
/// Throws for a line that is no text. An id that a language has twice keeps its first text and adds a warning.
std::map<std::string, TextTable> readTextTables(const std::filesystem::path& folder,
                                                std::vector<std::string>& warnings);

/// What keeps a translation from standing in for English: an id that it lacks or that English lacks, or a text whose
/// placeholders ("{0}", "{name}", "%stat%") differ from the English ones. Where English closes spans with "{0}", the
/// placeholders must also keep their order, or a class would style the wrong words.
std::vector<std::string> translationFaults(const std::filesystem::path& folder,
                                           const std::map<std::string, TextTable>& tables);

/// One table for each of the game's languages, as `readTextTables` reads them, with English in every gap. The
/// translation faults are added to the warnings.
proto::List<proto::LangTO> readTexts(const std::filesystem::path& folder, std::vector<std::string>& warnings);

} // namespace tarrowind::contentcompiler
