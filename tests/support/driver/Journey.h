#pragma once

#include "support/driver/Driver.h"

#include <gmock/gmock.h>

namespace tarrowind {

/// A test that plays the whole game.
struct Journey : testing::Test {
    Driver game;
};

/// One that is played on each shape of screen. Instantiate it with `EACH_SCREEN`.
struct JourneyOnEachScreen : Journey, testing::WithParamInterface<std::string> {
    JourneyOnEachScreen()
    {
        if (GetParam() != "phone")
            game.settings.device = GetParam() == "tablet" ? Driver::TABLET : Driver::WIDE_PHONE;
    }

    void screenshot(const std::string& name) { game.screenshot(name + "-" + GetParam()); }
};

inline const auto EACH_SCREEN = testing::Values("phone", "tablet", "wide");

} // namespace tarrowind
