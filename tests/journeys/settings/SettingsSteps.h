#pragma once

#include "game/features/settings/SettingPopup.h"
#include "support/driver/Driver.h"

#include <string>

namespace tarrowind {

/// Opens the settings from the game menu.
inline void openSettings(Driver& game)
{
    game.tap("button_settings");
    game.waitFor<SettingPopup>();
    game.runFor(600);
}

/// A tap, and time for what it opens or closes.
inline void go(Driver& game, const std::string& name, double wait = 600)
{
    game.tap(name);
    game.runFor(wait);
}

} // namespace tarrowind
