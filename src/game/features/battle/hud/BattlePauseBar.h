#pragma once

#include "engine/display/Container.h"

namespace tarrowind {

/// The strip that slides down over a paused battle, with its exit, sound switches and play button.
class BattlePauseBar final : public Container {
public:
    static constexpr unsigned HEIGHT = 100;
    /// From the screen's edges to the centres of the outer buttons. The play button takes the pause button's place.
    static constexpr double BUTTON_INSET = 56;

    BattlePauseBar();

    /// The player has confirmed leaving the battle.
    Signal<> exitClickedSignal;
    Signal<> resumeClickedSignal;

    void show();
    void hide();

private:
    static constexpr double HIDDEN_Y = -static_cast<double>(HEIGHT);
    static constexpr double SLIDE_TIME = 0.3;

    static void onSoundChanged(bool on);
    static void onMusicChanged(bool on);

    void addSwitch(const std::string& textId, bool on, double centerY, Callback<bool> onChange);
    void onPlayClicked();
    void onExitClicked();
};

} // namespace tarrowind
