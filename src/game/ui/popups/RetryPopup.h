#pragma once

#include "base/Callback.h"

#include <string>

namespace tarrowind {

/// Shows an error with a retry button, and calls back when the popup closes.
void showRetryPopup(const std::string& title, const std::string& message, Callback<> retry);

} // namespace tarrowind
