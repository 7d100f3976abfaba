#pragma once

#include "base/Owner.h"

#include <exception>
#include <optional>
#include <string>

namespace tarrowind {

class Loop;

/// Reports whatever escapes from a handler, timer or callback: once, however often it repeats.
class UncaughtErrorHandler : public Owner {
public:
    explicit UncaughtErrorHandler(Loop& loop);

private:
    void onUncaughtError(const std::exception_ptr& error);

    std::optional<std::string> _prevError;
    bool _errorLoggedTwice = false;
};

} // namespace tarrowind
