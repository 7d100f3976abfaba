#pragma once

#include <sstream>
#include <string>

namespace tarrowind {

/// The bytes of a text such as "0A 03 FF".
inline std::string fromHex(const std::string& text)
{
    std::string bytes;
    std::istringstream stream(text);
    for (int byte = 0; stream >> std::hex >> byte;)
        bytes += static_cast<char>(byte);
    return bytes;
}

} // namespace tarrowind
