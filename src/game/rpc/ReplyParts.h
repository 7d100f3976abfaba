#pragma once

#include "proto/Forward.h"

namespace tarrowind {

/// Whether a successful reply holds all that the reader of its operation takes for granted.
bool hasPartsForReader(proto::ReqRepType operation, const proto::BaseResp& reply);

} // namespace tarrowind
