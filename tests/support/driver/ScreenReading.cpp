/*
 * Takes the screenshot before checking anything, and checks with EXPECT alone, so that one missing
 * or cut text stops neither the picture nor the checks after it, and each message carries the
 * screenshot's name.
 */
#include "support/driver/ScreenReading.h"

#include "game/model/content/Localization.h"
#include "support/driver/Driver.h"

#include <gmock/gmock.h>

namespace tarrowind {

void readScreen(Driver& game, const std::string& name, std::initializer_list<const char*> textIds)
{
    game.screenshot(name);
    for (const char* id : textIds) {
        const std::string text = Localization::getText(id);
        EXPECT_TRUE(Localization::hasLocalization(id)) << name << ": no text for " << id;
        EXPECT_TRUE(game.shows(text)) << name << ": " << id << " (\"" << text << "\") is not shown";
    }
    EXPECT_THAT(game.cutTexts(), testing::IsEmpty()) << name;
}

} // namespace tarrowind
