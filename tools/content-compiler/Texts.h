#pragma once

#include "proto/Texts.h"

#include <filesystem>

namespace tarrowind::contentcompiler {

/// One table for each of the game's languages, from `<folder>/<language>/*.txt`, with English in every gap.
/// Throws for a line that is no text. An id that a language has twice keeps its first text and adds a warning.
std::vector<proto::LangTO> readTexts(const std::filesystem::path& folder, std::vector<std::string>& warnings);

} // namespace tarrowind::contentcompiler
