#pragma once

#include "platform/Platform.h"
#include "platform/Storage.h"

namespace tarrowind {

/// Where the main pack lies between its download and its extraction.
inline std::filesystem::path artArchivePath()
{
    return Platform::current().storage().storageDirectory() / "assets.zip";
}

} // namespace tarrowind
