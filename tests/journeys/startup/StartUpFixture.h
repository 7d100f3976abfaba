#pragma once

#include "game/ui/popups/ErrorPopup.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "support/driver/Journey.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {

/// What the journeys from launch to the first scene share.
struct StartUp : Journey {
    /// A device that has been played on, with the game not running.
    void install()
    {
        game.installAccount("mid");
        game.installArt();
    }

    /// One that lacks the attribution kit, which is reported.
    void useAnIPhone()
    {
        game.settings.device.manufacturer = "Apple iOS";
        game.errors.expect("Attribution is not supported");
    }

    std::size_t loginCount() { return requestsOf(game, proto::ReqRepType::AllInOneLogin).size(); }

    /// Presses the button of the error popup with this title.
    void answer(const std::string& title, const std::string& button = "Retry")
    {
        const auto popup = game.waitFor<ErrorPopup>();
        EXPECT_EQ(popup->title(), title);
        game.tap(button);
        game.waitUntil("the popup to close", [&] { return popup->isDisposed(); });
    }

    void waitForLogLine(const std::string& text)
    {
        const int before = game.errors.linesWith(text);
        game.waitUntil("the log line " + text, [&] { return game.errors.linesWith(text) > before; });
    }

    std::filesystem::path storage() { return Storage(game.settings).storageDirectory(); }
};

} // namespace tarrowind
