#pragma once

#include "game/model/tutorial/TutorialInfo.h"
#include "game/ui/SpriteBase.h"

namespace tarrowind {

class DialoguePanel;
class Quad;
class TapAnywhereToContinueLabel;
struct TouchEvent;

/// A line that a hero says over the dim, with its portrait. A tap anywhere, once the label has appeared, dismisses
/// it; then it dispatches `TRIGGERED`.
class TutorialDialogue final : public SpriteBase {
public:
    /// The type that a tapped button dispatches.
    static constexpr EventType<Event> TRIGGERED{"triggered"};

    TutorialDialogue(TutorialDialogueData dialogData, bool showTapAnywhereLabel);

protected:
    void onInitialize() override;
    void onAddedToStage() override;
    void onDispose() override;

private:
    static constexpr double LABEL_DELAY = 1.5;
    static constexpr double LABEL_FADE_TIME = 0.5;
    static constexpr double DISMISS_TIME = 0.25;
    static constexpr double LABEL_MARGIN = 30;

    void onTouch(const TouchEvent& event);
    void dismiss();

    TutorialDialogueData _dialogData;
    bool _showTapAnywhereLabel;
    bool _isListening = false;
    std::shared_ptr<Quad> _catcher;
    std::shared_ptr<DisplayObject> _portrait;
    std::shared_ptr<DialoguePanel> _box;
    std::shared_ptr<TapAnywhereToContinueLabel> _label;
};

} // namespace tarrowind
