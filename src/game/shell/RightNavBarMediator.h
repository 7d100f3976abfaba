#pragma once

#include "engine/context/Mediator.h"
#include "game/shell/navbar/RightNavBar.h"

namespace tarrowind {

/// The bar needs nothing of the context: its requests bubble to the menu scene.
class RightNavBarMediator final : public Mediator<RightNavBar> {};

} // namespace tarrowind
