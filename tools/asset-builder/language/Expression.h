#pragma once

#include "asset-builder/language/Functions.h"

#include <functional>

namespace tarrowind::assetbuilder {

/// Answers the calls that no built-in function does.
using MoreFunctions = std::function<std::optional<std::string>(const std::string& name, const Arguments&)>;

/// `text` with each {expression} replaced by its value. Expressions have numbers, 'texts', #colours,
/// variables, calls, + - * / %, comparisons, ! and or, and ?: as in C++.
std::string interpolate(std::string_view text, const Variables& variables, const MoreFunctions& more = {});

} // namespace tarrowind::assetbuilder
