#pragma once

#include "Schema.h"

namespace tarrowind::protocplugin {

/// The structs and enumerations of one schema file, with its comments.
std::string writeHeader(const File& file);

/// Declares every struct and enumeration without defining any.
std::string writeForwardHeader(const std::vector<const File*>& files);

/// Includes the header of every schema file.
std::string writeUmbrellaHeader(const std::vector<const File*>& files);

} // namespace tarrowind::protocplugin
