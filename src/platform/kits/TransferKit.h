#pragma once

#include "base/Bytes.h"
#include "base/Signal.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarrowind {

/// A service that downloads, saves and unzips files. The phones' own goes on while the game is suspended;
/// being foreign code, it is called by name and answers in texts.
class TransferKit {
public:
    using Argument = std::variant<std::string, ByteView>;
    using Result = std::variant<std::monostate, bool, std::vector<std::string>>;

    virtual ~TransferKit() = default;

    /// With the level, then the code.
    Signal<std::string, std::string> status;

    virtual Result call(std::string_view function, const std::vector<Argument>& arguments) = 0;
};

} // namespace tarrowind
