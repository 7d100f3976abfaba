/*
 * Lines up the icons of the fighters that have a skill, and refreshes an icon whenever its
 * fighter's cooldown, health or effects change. The bar can be touched while the battle state is
 * the running one, and fades out for others or when the enemy team has no one left standing. A tap
 * becomes an event that carries the fighter; the bar casts nothing itself. Whether the bar is
 * touchable also decides if the skill tutorial may appear.
 */
#include "game/features/battle/hud/SkillBar.h"

#include "engine/animation/Scheduler.h"
#include "game/core/Constants.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/events/SkillEvents.h"
#include "game/features/battle/hud/CharacterIcon.h"
#include "game/features/battle/skills/SkillManager.h"
#include "game/shell/tutorial/Tutorial.h"

#include <algorithm>

namespace tarrowind {

// The icons' glows may overlap.
SkillBar::SkillBar() : LayoutGroup(HorizontalLayout{.gap = -12, .verticalAlign = VerticalAlign::Middle})
{
    setAlpha(0);
    setTouchable(false);
}

void SkillBar::init(const Characters& players)
{
    removeChildren();
    // Dropping the old subscriptions keeps a second init() from handling each signal twice, and
    // stops updates from fighters no longer in the row.
    _watching.reset();
    _players.clear();

    const auto update = [this](Character& fighter) { updateStatus(fighter); };
    for (const auto& fighter : players) {
        if (!fighter->hasSkill())
            continue;
        // The fighter is listed before its first updateStatus, because the tutorial check made
        // there looks through this list.
        _players.push_back(fighter);
        const auto icon = addChild(fighter->characterSkillIcon());
        icon->onTriggered.add(_watching, [this](CharacterIcon& tapped) { onIconTriggered(tapped); });
        fighter->skillAttackTimeLeftChangedSignal.add(_watching, update);
        fighter->currentHealthChangedSignal.add(_watching, [this](Character& changed, int) { updateStatus(changed); });
        fighter->skillManager().effectsChanged.add(_watching, update);
        updateStatus(*fighter);
    }
}

void SkillBar::onBattleStateChange(std::string_view state)
{
    if (state == BattleService::BATTLE)
        show();
    else
        hide(FADE_TIME);
}

void SkillBar::show()
{
    setTouchable(true);
    mainScheduler().removeTweens(*this);
    // Touches work from the start of the fade. The tutorial is checked again at its end, for a
    // skill that was ready before the bar came up.
    mainScheduler().tween(*this, FADE_TIME, {.alpha = 1, .onComplete = {*this, [this] { checkSkillTutorial(); }}});
}

void SkillBar::hide(double seconds)
{
    setTouchable(false);
    mainScheduler().removeTweens(*this);
    mainScheduler().tween(*this, seconds, {.alpha = 0});
}

void SkillBar::onEnemyDead(const Character& enemy)
{
    // The last death fades the bar over 1 second, twice as long as a change of state.
    if (std::ranges::none_of(enemy.ownTeam(), &Character::hasHealth))
        hide(2 * FADE_TIME);
}

bool SkillBar::isReady(const Character& fighter)
{
    // A charged skill is not enough: with 0 turns left, a fallen fighter or one disabled by a
    // skill still cannot cast.
    return fighter.skillAttackTimeLeft() == 0 && fighter.hasHealth() && !fighter.skillManager().isDisabledBySkill();
}

void SkillBar::updateStatus(Character& fighter)
{
    fighter.characterSkillIcon()->setTurnsLeft(fighter.skillAttackTimeLeft());
    fighter.characterSkillIcon()->setIsEnabled(isReady(fighter));
    fighter.characterSkillIcon()->setIsFallen(!fighter.hasHealth());
    checkSkillTutorial();
}

void SkillBar::checkSkillTutorial() const
{
    // A hidden bar is untouchable, so a skill that charges meanwhile does not trigger the
    // tutorial. The activation below is tried only when some fighter can cast.
    const bool canCast =
        touchable() && std::ranges::any_of(_players, [](const auto& fighter) { return isReady(*fighter); });
    if (canCast && Tutorial::activateTutorial(Constants::TUTORIAL_ACTIVATE_SKILL_ATTACK))
        Tutorial::showStep(Constants::TUTORIAL_STEP_SKILL_ATTACK_POP_UP);
}

void SkillBar::onIconTriggered(CharacterIcon& icon)
{
    if (auto player = icon.player())
        dispatchEvent(UseSkillButtonClickedEvent(std::move(player)));
    // This blocks a second tap until the next updateStatus decides afresh. It also happens when
    // the fighter is gone and no event was sent.
    icon.setIsEnabled(false);
}

void SkillBar::onDispose()
{
    // The list shares ownership of the fighters, so it lets go of them here.
    _players.clear();
    LayoutGroup::onDispose();
}

} // namespace tarrowind
