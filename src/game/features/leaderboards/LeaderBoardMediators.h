#pragma once

#include "engine/context/Mediator.h"
#include "game/features/leaderboards/LeaderBoardMenu.h"
#include "game/features/leaderboards/list/LeaderBoardList.h"
#include "game/features/leaderboards/popups/LeaderBoardWinResultPopup.h"

namespace tarrowind {

/// Asks for the boards when the screen wants them, and hands them over when they arrive.
class LeaderBoardMenuMediator : public Mediator<LeaderBoardMenu> {
protected:
    void initialize() override;
};

/// A tapped row asks for that player's details.
class LeaderBoardBaseItemMediator : public Mediator<LeaderBoardBaseItemRenderer> {
protected:
    void initialize() override;
};

/// Passes a pressed claim to the command that credits it.
class LeaderBoardWinResultPopUpMediator : public Mediator<LeaderBoardWinResultPopup> {
protected:
    void initialize() override;
};

} // namespace tarrowind
