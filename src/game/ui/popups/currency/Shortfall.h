#pragma once

#include "proto/Forward.h"

namespace tarrowind {

/// Whether the signed-in player holds the price in that currency. If not, the popup that tells him how to get
/// more opens, and nothing is spent.
bool affordsOrShowsShortfall(proto::Currency currency, double price);

} // namespace tarrowind
