#pragma once

#include "engine/context/Mediator.h"
#include "game/features/team/EditTeamView.h"

namespace tarrowind {

/// The team screen needs nothing of the context: its requests bubble to the menu scene.
class EditTeamContentMediator final : public Mediator<EditTeamView> {};

} // namespace tarrowind
