#pragma once

#include "game/application/Globals.h"

#include <optional>
#include <string>

namespace tarrowind {

/// The art that is installed, and the update that the last sync announced.
class ArtModel {
public:
    /// Sent with every request; empty when no art is installed.
    static std::string& artVersion() { return global<ArtModel>()._artVersion; }
    static std::optional<std::string>& artUpdateURL() { return global<ArtModel>()._artUpdateURL; }

private:
    std::string _artVersion;
    std::optional<std::string> _artUpdateURL;
};

} // namespace tarrowind
