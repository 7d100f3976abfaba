#pragma once

#include "engine/assets/AtlasMemory.h"
#include "engine/movies/LibraryMemory.h"
#include "engine/render/PictureMemory.h"
#include "game/ui/particles/ProjectMemory.h"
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
        PictureMemory::takeMostHeld();
        AtlasMemory::takeMostHeld();
        LibraryMemory::takeMostHeld();
        ProjectMemory::takeMostHeld();
    }

    /// The most that the honest game holds of each budget leaves room for the largest load that one bound lets in.
    ~Tour() override
    {
        EXPECT_LE(PictureMemory::takeMostHeld() + PictureMemory::mostInOneLoad(), PictureMemory::budget());
        EXPECT_LE(AtlasMemory::takeMostHeld() + AtlasMemory::MOST_IN_ONE_LOAD, AtlasMemory::budget());
        EXPECT_LE(LibraryMemory::takeMostHeld() + LibraryMemory::MOST_IN_ONE_LOAD, LibraryMemory::budget());
        EXPECT_LE(ProjectMemory::takeMostHeld() + ProjectMemory::MOST_IN_ONE_LOAD, ProjectMemory::budget());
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
