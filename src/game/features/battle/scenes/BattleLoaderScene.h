#pragma once

#include "game/ui/SceneBase.h"

namespace tarrowind {

class AnimationMovieLoader;
class ProgressBar;
class RandomTextSwappingComponent;

/// Passes the time while a battle loads, with a movie, a progress bar and changing tips.
class BattleLoaderScene final : public SceneBase {
public:
    BattleLoaderScene() : SceneBase(BATTLE_LOADER) {}

    /// From 0 to 1.
    void setProgress(double progress);

private:
    static constexpr double TIP_FADE_TIME = 1;
    static constexpr double TIP_READING_TIME = 1.5;

    void onInitialize() override;
    void onAddedToStage() override;
    void addMovie();
    void addProgressBar();
    void addTips();
    void showNextTip();
    void hideTip();

    std::shared_ptr<AnimationMovieLoader> _movie;
    std::shared_ptr<ProgressBar> _progressBar;
    std::shared_ptr<RandomTextSwappingComponent> _tips;
};

} // namespace tarrowind
