#pragma once

#include "asset-builder/language/Variables.h"

#include <optional>
#include <vector>

namespace tarrowind::assetbuilder {

// Every value of the sheets and templates is a text, read as a number or a colour where one is needed.

using Arguments = std::vector<std::string>;

double toNumber(std::string_view text);
int toWhole(std::string_view text);
std::string toText(double number);
/// Everything but "", "0" and "false".
bool isTrue(std::string_view text);
Arguments split(std::string_view text, char separator);

/// The value of a built-in function; none when there is no such function.
std::optional<std::string> callFunction(const std::string& name, const Arguments& arguments, const Variables& scope);

} // namespace tarrowind::assetbuilder
