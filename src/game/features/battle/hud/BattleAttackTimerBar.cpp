/*
 * Places the fighters' own head icons along a track and moves them as their attack timers run.
 * refreshTimerBar() rebuilds the bar for the given fighters and subscribes to their signals; from
 * then on the signals drive it, with moveHead() setting the place and updateHeadState() hiding the
 * dead and bringing back the revived.
 */
#include "game/features/battle/hud/BattleAttackTimerBar.h"

#include "engine/display/Image.h"
#include "game/features/battle/Character.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/DeviceHelper.h"
#include "game/utils/MathUtil.h"

namespace tarrowind {

BattleAttackTimerBar::BattleAttackTimerBar()
    : _background(addChild(BattleAssets::manager().getImage("battleBarBackground")))
{
    setTouchable(false);
    // The track starts at 4 + 34 - 6 = 32, which leaves the heads above it their margin of 4.
    setPosition((DeviceHelper::gameWidth() - _background->width()) / 2, TOP_MARGIN + HEAD_SIZE - HEAD_OVERLAP);
}

void BattleAttackTimerBar::refreshTimerBar(const Characters& players, const Characters& enemies)
{
    constexpr std::uint32_t ENEMY_TINT = 0x676767;

    removeChildren();
    addChild(_background);
    // Drops the subscriptions of the previous call, so that a fighter present in both is not
    // handled twice.
    _watching.reset();

    for (std::size_t index = 0; index < players.size(); ++index) {
        addChild(players[index]->characterHeadIcon());
        // At y = 6 - 34 = -28 a head's lowest 6 units cover the track.
        watch(*players[index], index, HEAD_OVERLAP - HEAD_SIZE);
    }
    for (std::size_t index = 0; index < enemies.size(); ++index) {
        // Index 0 puts enemy heads behind the track, while the players' heads lie in front of it.
        addChildAt(enemies[index]->characterHeadIcon(), 0)->setColor(ENEMY_TINT);
        watch(*enemies[index], index, _background->height() - HEAD_OVERLAP);
    }
}

void BattleAttackTimerBar::watch(Character& fighter, std::size_t index, double y)
{
    fighter.characterHeadIcon()->setSize(HEAD_SIZE, HEAD_SIZE);
    fighter.characterHeadIcon()->setY(y);
    fighter.normalAttackTimeLeftChangedSignal.add(_watching,
                                                  [this, index](Character& changed) { moveHead(changed, index); });
    fighter.currentHealthChangedSignal.add(_watching, [](Character& changed, int) { updateHeadState(changed); });
    updateHeadState(fighter);
}

void BattleAttackTimerBar::moveHead(const Character& fighter, std::size_t index) const
{
    // The ends are staggered, so that waiting heads don't hide one another.
    constexpr double STAGGER = 0.1 * HEAD_SIZE;
    // On a track 300 wide, the first head stops at 300 - 34 = 266 and the third at 266 - 6.8 =
    // 259.2.
    const double end = _background->width() - HEAD_SIZE - static_cast<double>(index) * STAGGER;

    // A skill may change the speed under a running timer, which must not throw the head off the track.
    const double speed = fighter.stats().currentSpeed;
    // A speed of 4 with 1 left gives 0.75 of the way. If the speed drops to 2 with 3 left, the
    // result is -0.5 and is clamped to the start. A speed of 0 would divide by zero, so the head
    // goes to the end instead.
    const double progress = speed > 0 ? (speed - fighter.normalAttackTimeLeft()) / speed : 1;
    fighter.characterHeadIcon()->setX(end * MathUtil::fClamp(progress, 0, 1));
}

// Runs on every health change, so a living fighter whose head is visible and not animated is left
// alone. A head that is hidden or still fading means a revival: the fade is cancelled and the head
// starts again from the left.
void BattleAttackTimerBar::updateHeadState(const Character& fighter)
{
    auto& head = *fighter.characterHeadIcon();
    if (!fighter.hasHealth()) {
        if (head.alpha() > 0)
            AnimationClockController::animate(head, 0.5, {.alpha = 0});
    } else if (head.alpha() == 0 || AnimationClockController::clock().containsTweens(head)) {
        AnimationClockController::removeAnimations(head);
        head.setX(0);
        head.setAlpha(1);
    }
}

} // namespace tarrowind
