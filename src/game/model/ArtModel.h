#pragma once

#include "base/Object.h"

#include <optional>
#include <string>

namespace tarrowind {

/// The art that is installed, and the update that the last sync announced.
class ArtModel : public Object {
public:
    /// Sent with every request; empty when no art is installed.
    static std::string& artVersion();
    /// The path element before the last: ".../spring/full/" names "spring".
    static std::string getVersionFromURL(std::string_view location);

    /// Ends in "/". Absent when the art is up to date.
    std::optional<std::string> artUpdateURL;
};

} // namespace tarrowind
