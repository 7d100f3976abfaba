/*
 * Shows a small panel with the attacker's race on the left and the target's on the right, which
 * rises while it fades in and then fades out by itself. The movement is applied to the inner
 * container and the fading to the whole indicator. The same two symbols are reused for every hit.
 */
#include "game/features/battle/hud/BattleRaceBonusIndicator.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "game/features/battle/Character.h"
#include "game/model/cards/CharacterCard.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/cards/RaceSymbol.h"

namespace tarrowind {

BattleRaceBonusIndicator::BattleRaceBonusIndicator() : _content(addChild(make<Container>()))
{
    setAlpha(0);
    setTouchable(false);

    _content->addChild(EmbeddedAssets::manager().getScale9Image("textBG", 14, 14, 2, 2))
        ->setSize(SIZE.width, SIZE.height);
    const auto icon = _content->addChild(BattleAssets::manager().getImage("raceBonus-icon"));
    icon->alignPivot();
    icon->setPosition(SIZE.width / 2, SIZE.height / 2);
    _attackerSymbol = _content->addChild(make<RaceSymbol>());
    _targetSymbol = _content->addChild(make<RaceSymbol>());
}

void BattleRaceBonusIndicator::showBonusDamage(const Character& attacker, const Character& target)
{
    constexpr double SYMBOL_INSET = 20;
    constexpr double RISE = 20;

    auto& scheduler = mainScheduler();
    // A new hit may arrive while the last one is still showing, so both sets of tweens go before
    // the start values are set.
    scheduler.removeTweens(*this);
    scheduler.removeTweens(*_content);
    setAlpha(0);
    showRace(*_attackerSymbol, attacker, SYMBOL_INSET);
    showRace(*_targetSymbol, target, SIZE.width - SYMBOL_INSET);

    _content->setY(RISE);
    scheduler.tween(*_content, 0.5, {.y = 0});
    scheduler.tween(*this, 0.5, {.alpha = 1});
    // Fading in ends at 0.5 seconds, the panel holds until 1, and it is gone at 1.25.
    scheduler.tween(*this, 0.25, {.alpha = 0, .delay = 1});
}

void BattleRaceBonusIndicator::showRace(RaceSymbol& symbol, const Character& fighter, double centerX)
{
    constexpr double SYMBOL_SIZE = 30;

    symbol.setRace(fighter.card().cardTemplate().race);
    symbol.validate();
    // A symbol without height keeps its scale, which avoids a division by zero. One 60 high is
    // scaled by 0.5 to reach 30.
    if (symbol.actualHeight() > 0)
        symbol.setScale(SYMBOL_SIZE / symbol.actualHeight());
    symbol.alignPivot();
    symbol.setPosition(centerX, SIZE.height / 2);
}

} // namespace tarrowind
