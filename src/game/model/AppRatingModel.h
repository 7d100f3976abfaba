#pragma once

#include "base/Object.h"

namespace tarrowind {

class AppRatingKit;

/// When to ask the player to rate the game, and the store's rating page. The time of the next prompt is kept in
/// the device's preferences under "lastRatePromptTime", despite the key's name, on the device's own clock.
class AppRatingModel : public Object {
public:
    static constexpr char NEXT_RATE_PROMPT_TIME[] = "lastRatePromptTime";
    static constexpr double DAY = 1000.0 * 60 * 60 * 24;
    static constexpr int DAYS_AFTER_INSTALLATION = 3;
    static constexpr int DAYS_AFTER_RATING = 31;
    static constexpr int DAYS_AFTER_DISMISSAL = 3;

    /// Asks the kit whether this device has a store to rate in.
    AppRatingModel();

    bool isSupported() const { return _isSupported; }

    /// Once, at start-up, before the first login.
    void init();
    bool shouldShowPopup() const;

    void rateSelected();
    void laterSelected();
    void selectionDismissed();

    static AppRatingKit& kit();

private:
    void setNextPrompt(double days);

    bool _isSupported = false;
};

} // namespace tarrowind
