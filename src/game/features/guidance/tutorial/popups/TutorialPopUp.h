#pragma once

#include "game/model/tutorial/TutorialInfo.h"
#include "game/ui/popups/PopupBase.h"

#include <optional>

namespace tarrowind {

struct TouchEvent;

/// A tutorial step that explains a feature in a popup rather than over a dim. By default a tap anywhere, once
/// it has faded in, completes it.
class TutorialPopUp : public PopupBase {
public:
    /// On the popup itself, once, before it starts to close.
    static constexpr EventType<Event> TUTORIAL_POPUP_COMPLETE{"TutorialPopUp.COMPLETE"};

    static std::shared_ptr<TutorialPopUp> create(TutorialPopUpKind kind);

    TutorialPopUp();

    virtual void setTutorialInfo(const TutorialStepInfo& step) { _step = step; }
    virtual void setDisplayObjectToShow(std::shared_ptr<DisplayObject> object) { _objectToShow = std::move(object); }

    /// Announces the completion, then closes.
    virtual void closeAndComplete();

protected:
    /// Down by 7 over 1.5 s and back, until the popup goes.
    static void startVerticalAnimation(DisplayObject& element, Object& owner);

    virtual void onTouched(const TouchEvent& event);

    const std::optional<TutorialStepInfo>& step() const { return _step; }
    const std::shared_ptr<DisplayObject>& objectToShow() const { return _objectToShow; }

    void onAddedToStage() override;
    void onCreationComplete() override;
    void onDispose() override;

private:
    std::optional<TutorialStepInfo> _step;
    std::shared_ptr<DisplayObject> _objectToShow;
    bool _hasCompleted = false;
};

} // namespace tarrowind
