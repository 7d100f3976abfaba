/*
 * Runs the level-up celebration in three stages: the intro with the old level, the main view with
 * the new one, then the confirm button. Each stage waits for the finished signal of the one
 * before. Confirming closes the popup and dispatches REFRESH, which its mediator relays.
 */
#include "game/features/rewards/levelup/LevelUpPopup.h"

#include "engine/display/Quad.h"
#include "engine/ui/controls/Button.h"
#include "game/events/MenuEvents.h"
#include "game/features/rewards/levelup/LevelUpIntro.h"
#include "game/features/rewards/levelup/LevelUpMain.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/AnimationClockController.h"
#include "proto/Tuning.h"

namespace tarrowind {

LevelUpPopup::LevelUpPopup(const proto::PlayerLevelTemplateTO& level)
    : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT), _level(GameContent::instance().hold(level))
{
    setBackground();
}

// Looks up the template one level below. If there is none, the new level stands in for it, so both
// views still get a valid template and show the same level and cap twice.
const proto::PlayerLevelTemplateTO& LevelUpPopup::previousLevel() const
{
    const auto* const previous = GameContent::instance().getPlayerLevelTemplate(_level->level - 1);
    return previous ? *previous : *_level;
}

void LevelUpPopup::onAddedToStage()
{
    PopupBase::onAddedToStage();

    const auto intro = addChild(make<LevelUpIntro>(previousLevel()));
    intro->setPosition(NEW_POP_UP_WIDTH / 2, NEW_POP_UP_HEIGHT / 2 - 20);
    intro->introFinishedSignal.addOnce(*this, &LevelUpPopup::showMain);
    _intro = intro;
    AudioHelper::instance().playSting(AudioHelper::STING_LEVEL_UP);
}

void LevelUpPopup::showMain()
{
    const auto main = addChild(make<LevelUpMain>(*_level, previousLevel()));
    main->setX(NEW_POP_UP_WIDTH / 2);
    main->mainAnimationFinishedSignal.addOnce(*this, &LevelUpPopup::addConfirmButton);
    // The main view is in place before the intro goes. A second run would find _intro null here,
    // hence addOnce on the intro's signal.
    std::exchange(_intro, nullptr)->removeFromParent(true);

    // Added last, so it covers the swap and fades out over it. Its own tween removes it at the
    // end.
    Quad& flash = *addChild(make<Quad>(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT));
    AnimationClockController::animate(flash, 1,
                                      {.alpha = 0, .onComplete = {flash, [&flash] { flash.removeFromParent(true); }}});
}

void LevelUpPopup::addConfirmButton()
{
    const auto button = addChild(createButtonWithStyle(UITheme::BUTTON_BLUE_STYLE));
    button->setName("confirmButton");
    button->setLabel(Localization::getText(Localization::OK));
    button->onTriggered.addOnce(*this, [this] {
        close();
        dispatchEvent(GameMenuEvent(GameMenuEvent::REFRESH));
    });
    setLayoutData(*button, AnchorLayoutData{.bottom = 32, .horizontalCenter = 0});
    button->setAlpha(0);
    AnimationClockController::animate(*button, 0.6, {.alpha = 1});
}

} // namespace tarrowind
