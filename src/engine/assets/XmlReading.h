#pragma once

#include <pugixml.hpp>

#include <string_view>

/// Strict reading of the engine's XML formats. Every failure is a `std::runtime_error`.
namespace tarrowind::xml {

/// Fills `document` and gives its root element, which must have that name.
pugi::xml_node parse(pugi::xml_document& document, std::string_view text, std::string_view rootName);

/// The attribute, which must be a finite number if it is there.
double number(pugi::xml_node element, const char* attribute, double defaultValue = 0);

/// For an element that has no meaning in its place.
[[noreturn]] void refuse(pugi::xml_node element);

} // namespace tarrowind::xml
