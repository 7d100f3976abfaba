#pragma once

#include "support/driver/Journey.h"

#include <string>

namespace tarrowind {

/// Visits, on each shape of screen, what the features' own journeys see only on a phone. A control that a finger
/// cannot reach, a missing picture or text, and any warning or error in the log fail it, and it leaves screenshots
/// named "tour-..." beside the test program to look at.
struct Tour : JourneyOnEachScreen {
    Tour()
    {
        game.errors.refuseWarnings();
        // What every start reports of itself, a new device's art download included.
        for (const char* line : {"Environment: ", "Is production build: ", "Local storage has art version ",
                                 "Server time: ", "Server returned new art URL ",
                                 "DownloadMainAssetsAsyncTask: downloading art assets from "})
            game.errors.allow(line);
    }

    void look(const std::string& name, double after = 1000)
    {
        game.runFor(after);
        screenshot("tour-" + name);
    }

    void lookAndClose(const std::string& name, const std::string& button)
    {
        look(name);
        game.tap(button);
        game.runFor(1000);
    }
};

} // namespace tarrowind
