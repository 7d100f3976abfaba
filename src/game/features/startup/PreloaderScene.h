#pragma once

#include "game/ui/SceneBase.h"

namespace tarrowind {

class Image;
class RandomTextSwappingComponent;
class Texture;
class ToggleButton;

/// Shows while the game signs in and loads: the logo, then a cycle of symbols, over a status line.
class PreloaderScene : public SceneBase {
public:
    PreloaderScene();

    /// From 0 to 1.
    void updateProgress(double progress);
    void setText(std::string text);
    /// The player is known: adds the tips and the sound toggle, and takes the fonts of the player's language.
    void onGameDataSync();

protected:
    void onInitialize() override;
    void onAddedToStage() override;

private:
    static constexpr double FADE_SECONDS = 1;
    static constexpr double LOGO_SECONDS = 1;
    static constexpr double TIP_SECONDS = 1.5;
    static constexpr int TIP_HISTORY = 3;
    static constexpr double STATUS_TEXT_SIZE = 18;
    static constexpr double TIP_TEXT_SIZE = 20;
    static constexpr Size PROGRESS_LINE{80, 1};
    static constexpr std::uint32_t TRACK_COLOR = 0x404040;

    void addStatusLine();
    void addTips();
    void addSoundToggle();
    void onSoundToggled();

    /// Fades the object in, lets it stay, fades it out and calls back.
    void pulse(DisplayObject& object, double staySeconds, Callback<> onGone);
    void showNextSymbol();
    void showNextTip();

    std::vector<std::shared_ptr<Texture>> _symbols;
    std::size_t _symbolIndex = 0;
    std::shared_ptr<Image> _symbol;
    std::shared_ptr<Image> _logo;
    std::shared_ptr<DisplayObject> _progressLine;
    std::shared_ptr<Label> _status;
    std::shared_ptr<RandomTextSwappingComponent> _tips;
    std::shared_ptr<ToggleButton> _soundToggle;
};

} // namespace tarrowind
