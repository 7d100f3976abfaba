#pragma once

#include <string_view>

namespace tarrowind {

/// How deep JSON from outside may nest before a parser builds anything from it. Nothing the game reads nests more
/// than a handful of levels; a parser and the tree it builds spend time and memory with the depth.
inline constexpr int MAX_JSON_DEPTH = 64;

/// Whether the arrays and objects of a JSON text nest no deeper than `maxDepth`, in one pass that builds nothing.
/// Brackets inside strings do not count; the text is not otherwise checked, which is the parser's job.
bool jsonNestsWithin(std::string_view text, int maxDepth = MAX_JSON_DEPTH);

} // namespace tarrowind
