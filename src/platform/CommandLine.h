#pragma once

#include "platform/Settings.h"

#include <functional>
#include <optional>

namespace tarrowind {

class Platform;

/// The settings for real play: the options over the user's language and XDG data directory. Gives
/// nothing after printing the help; throws `std::runtime_error` for a bad option.
std::optional<Settings> parseCommandLine(int argc, const char* const* argv);

/// All of `main`: makes the platform and its window, then calls `play`, which makes the game and runs
/// the loop. A failure becomes one line on the standard error and a non-zero result.
int runProgram(int argc, const char* const* argv, const std::function<void(Platform&)>& play);

} // namespace tarrowind
