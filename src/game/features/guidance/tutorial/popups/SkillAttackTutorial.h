#pragma once

#include "engine/context/Mediator.h"
#include "game/events/TutorialEvents.h"
#include "game/features/guidance/tutorial/popups/TutorialPopUp.h"

namespace tarrowind {

class AnimationMovieLoader;
class Button;
class Quad;
class TutorialTextWithArrow;

/// The first time a skill is ready: the battle stands still and only the skill bar can be touched. Once the player
/// has used a skill it explains targeting and gestures, and only its confirm button closes it.
class SkillAttackTutorial final : public TutorialPopUp {
public:
    /// The skill bar's mediator sends it each time the player uses a skill.
    static constexpr EventType<Event> SKILL_BUTTON_CLICKED = SkillAttackTutorialEvents::SKILL_BUTTON_CLICKED;

    SkillAttackTutorial();

    /// Shows the explanations, once.
    void onSkillButtonClicked();

protected:
    void onInitialize() override;
    void onTouched(const TouchEvent&) override {}

private:
    static constexpr double BAR_ROOM = 200;
    static constexpr double FADE_TIME = 0.5;
    static constexpr double CONFIRM_DELAY = 2;

    void addExplanations();
    void addConfirmButton();

    std::shared_ptr<Quad> _blocker;
    std::shared_ptr<TutorialTextWithArrow> _arrowText;
    std::shared_ptr<Button> _confirmButton;
    bool _hasExplained = false;
};

/// Tells the skill tutorial that a skill has been used.
class SkillAttackTutorialMediator final : public Mediator<SkillAttackTutorial> {
    void initialize() override
    {
        addContextListener(SkillAttackTutorial::SKILL_BUTTON_CLICKED, [this] { view().onSkillButtonClicked(); });
    }
};

} // namespace tarrowind
