/*
 * Shows one reward in two steps: the picture is there from the start, while the box and amount
 * wait for extendBorder. The end of that step is announced through animationFinishedSignal.
 */
#include "game/features/rewards/levelup/LevelUpRewardPanel.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/ui/controls/Label.h"
#include "game/features/rewards/levelup/LevelUpParts.h"
#include "game/ui/assets/AssetPacks.h"
#include "proto/Battle.h"

namespace tarrowind {

LevelUpRewardPanel::LevelUpRewardPanel(proto::BattleRewardTypeTO rewardType, int rewardAmount)
    : _box(LevelUpParts::addBox(*this, 0))
{
    setTouchable(false);
    _box->setVisible(false);

    // Any type other than gems is drawn as coins.
    const bool isGems = rewardType == proto::BattleRewardTypeTO::Gems;
    const auto picture = addChild(LobbyAssets::manager().getImage(isGems ? "gems" : "coin"));
    picture->setPosition(-picture->width() / 2, 60);

    _amount = LevelUpParts::addText(*this, isGems ? "gemsText" : "coinsText", "X" + std::to_string(rewardAmount),
                                    {0, picture->y() + picture->height() + 10});
    _amount->setAlpha(0);
}

// Moves the box and amount down from where they are, while the picture stays. The targets are
// relative, so call it once: a second call would sink them further and send the signal again.
void LevelUpRewardPanel::extendBorder()
{
    constexpr double SECONDS = 0.35;

    _box->setVisible(true);
    mainScheduler().tween(*_box, SECONDS, {.y = _box->y() + DROP});
    mainScheduler().tween(
        *_amount, SECONDS,
        {.y = _amount->y() + DROP, .alpha = 1, .onComplete = {*this, [this] { animationFinishedSignal.dispatch(); }}});
}

} // namespace tarrowind
