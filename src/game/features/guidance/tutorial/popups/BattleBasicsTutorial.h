#pragma once

#include "game/features/guidance/tutorial/popups/TutorialPopUp.h"

namespace tarrowind {

class AnimationMovieLoader;
class Button;
class Label;

/// How to choose targets, at the second layer of the first battle. Only its confirm button closes it.
class BattleBasicsTutorial final : public TutorialPopUp {
public:
    BattleBasicsTutorial();

protected:
    void onInitialize() override;
    void setUpLayout() override;
    void onTouched(const TouchEvent&) override {}

private:
    void onConfirm();

    std::shared_ptr<Label> _title;
    std::shared_ptr<Label> _body;
    std::shared_ptr<AnimationMovieLoader> _animation;
    std::shared_ptr<Button> _confirmButton;
};

} // namespace tarrowind
