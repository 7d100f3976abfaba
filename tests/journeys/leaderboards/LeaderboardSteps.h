#pragma once

#include "support/driver/Driver.h"

#include <functional>
#include <string>

namespace tarrowind {

/// A "mid" player opens each board and period, a row's details, a prize and the legend's title, then comes back
/// after both periods have ended to the first of the two wins. `look` runs at each, with what it shows.
void visitEveryBoard(Driver& game, const std::function<void(const std::string& what)>& look);

} // namespace tarrowind
