#pragma once

#include "game/model/tutorial/TutorialInfo.h"
#include "game/shell/tutorial/TutorialStepView.h"

namespace tarrowind {

class Button;
class TapAnywhereToContinueLabel;
class TutorialBackground;
class TutorialDialogue;
class TutorialPopUp;
struct TouchEvent;

/// One tutorial step on screen: a dim with a focus, an arrow text, a lent object, a dialogue line or a
/// tap-anywhere label, or else a tutorial popup; and the skip button. It finds out by itself when it is done.
class TutorialStep final : public TutorialStepView {
public:
    static constexpr double TAP_ANYWHERE_LABEL_POSITION_OFFSET = 20;
    /// Half the period of the arrow's bob and of the border's pulse.
    static constexpr double ARROW_ANIMATION_TIME = 1.2;
    static constexpr double ARROW_ANIMATION_TIME_DELAY = ARROW_ANIMATION_TIME + 0.01;

    static std::shared_ptr<TutorialStep> createStep(const TutorialStepInfo& info, std::optional<Rect> focusRect,
                                                    std::shared_ptr<DisplayObject> objectToShow);

    TutorialStep(const TutorialStepInfo& info, std::optional<Rect> focusRect,
                 std::shared_ptr<DisplayObject> objectToShow);

    const std::string& stepId() const override { return _info.id; }
    /// Where the focus is on the stage, with the step's offset once the step is shown.
    const std::optional<Rect>& focusRect() const { return _focusRect; }
    /// What the screen lent the step to show above the dim, or null.
    const DisplayObject* objectToShow() const { return _objectToShow.get(); }

protected:
    void onInitialize() override;
    void onAddedToStage() override;
    void onDispose() override;

private:
    static constexpr double FADE_TIME = 0.5;
    static constexpr double ARROW_DISTANCE = 10;

    bool isPopUpStep() const { return _info.tutorialPopUp || _info.tutorialPopUpObject; }
    void showDim();
    void showPopUp();
    void showFocus();
    void showObject();
    void showBorder();
    void showTapAnywhereLabel();
    void addSkipButton();

    /// Whether a stage touch may count at all: not while the step is hidden under the skip question, and not on
    /// the skip button.
    bool counts(const TouchEvent& event) const;
    void onTouchToComplete(const TouchEvent& event);
    void onTapAnywhere(const TouchEvent& event);
    void stopListeningToStage();
    void completeByItself();

    void askToSkip();
    void confirmSkip();

    TutorialStepInfo _info;
    std::optional<Rect> _focusRect;
    std::shared_ptr<DisplayObject> _objectToShow;
    std::shared_ptr<TutorialBackground> _dim;
    std::shared_ptr<TutorialPopUp> _popUp;
    std::shared_ptr<TutorialDialogue> _dialogue;
    std::shared_ptr<TapAnywhereToContinueLabel> _label;
    std::shared_ptr<Button> _skipButton;
    bool _isListeningToStage = false;
    bool _hasCompleted = false;
};

} // namespace tarrowind
