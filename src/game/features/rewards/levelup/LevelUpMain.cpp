/*
 * Plays the new level's animation as a chain in which each step starts the next. The constructor
 * builds everything at once, with the rays, rewards and stamina parts invisible, and lets the
 * badge land. Its landing starts showRewards, the coin panel's finished signal starts showStamina,
 * and the filled stamina bar sends mainAnimationFinishedSignal. The steps take 0.15, 0.3, 0.35 and
 * 1.5 seconds, so the signal comes after about 2.3 seconds.
 */
#include "game/features/rewards/levelup/LevelUpMain.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/ui/controls/Label.h"
#include "game/features/rewards/levelup/LevelUpParts.h"
#include "game/features/rewards/levelup/LevelUpRewardPanel.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/LightRays.h"
#include "proto/Battle.h"
#include "proto/Tuning.h"

#include <numbers>

namespace tarrowind {

LevelUpMain::LevelUpMain(const proto::PlayerLevelTemplateTO& level, const proto::PlayerLevelTemplateTO& previousLevel)
{
    constexpr double TILT = 10 * std::numbers::pi / 180;

    _rays = addChild(make<LightRays>());
    // The pivot in the middle keeps the rays centred on the badge at any scale.
    _rays->setPivot(_rays->explicitWidth() / 2, _rays->explicitHeight() / 2);
    _rays->setY(BADGE_Y);
    _rays->setScale(0.6);
    _rays->setAlpha(0);
    _rays->play();

    const auto title = addChild(LobbyAssets::manager().getImage("lvlup-title"));
    title->setPosition(-title->width() / 2, 16);

    _coinPanel = addPanel(proto::BattleRewardTypeTO::Coins, level.coinsReward);
    _gemPanel = addPanel(proto::BattleRewardTypeTO::Gems, level.gemsReward);
    // Both panels run the same tweens side by side, so one signal is enough. Hearing the gem panel
    // too would start the stamina part twice.
    _coinPanel->animationFinishedSignal.addOnce(*this, &LevelUpMain::showStamina);
    addStamina(previousLevel.maxEnergyCap, level.maxEnergyCap);

    const auto badge = addChild(make<LevelBadge>(level.level));
    badge->setY(BADGE_Y);
    badge->setScale(1.2);
    badge->setRotation(TILT);
    mainScheduler().tween(*badge, 0.15, {.scale = 1, .rotation = 0, .onComplete = {*this, &LevelUpMain::showRewards}});
}

std::shared_ptr<LevelUpRewardPanel> LevelUpMain::addPanel(proto::BattleRewardTypeTO type, int amount)
{
    auto panel = addChild(make<LevelUpRewardPanel>(type, amount));
    // The panel itself stays at this height, 255 - 30 = 225. The box inside it sinks by 30 later
    // and so comes to rest at 255.
    panel->setY(BOXES_TOP - LevelUpRewardPanel::DROP);
    panel->setAlpha(0);
    return panel;
}

void LevelUpMain::addStamina(int oldCap, int newCap)
{
    constexpr std::uint32_t STAMINA_COLOR = 0x6CA3D8;
    constexpr double BAR_Y = BOXES_TOP + 60;
    constexpr double CAPS_Y = BAR_Y + 80;

    _box = LevelUpParts::addBox(*this, BOXES_TOP - BOX_DROP);
    // Track and fill share a container so that one alpha fades both while the fill scales by
    // itself.
    _staminaBar = addChild(make<Container>());
    _staminaFill = LevelUpParts::addBar(*_staminaBar, STAMINA_COLOR, 156, BAR_Y);
    _staminaTitle = LevelUpParts::addText(*this, "staminaText", "STAMINA", {0, BAR_Y + 24});
    _oldCap = LevelUpParts::addText(*this, "staminaText", std::to_string(oldCap), {-48, CAPS_Y});
    _newCap = LevelUpParts::addText(*this, "newStaminaValueText", std::to_string(newCap), {48, CAPS_Y});
    _arrow = addChild(LobbyAssets::manager().getImage("arrow-stamina"));
    _arrow->setPosition(-_arrow->width() / 2, CAPS_Y);

    _staminaBar->setAlpha(0);
    for (const auto& part : {_box, _staminaTitle, _oldCap, _arrow, _newCap})
        part->setAlpha(0);
}

void LevelUpMain::showRewards()
{
    // 200 + 20 = 220: the middle box reaches from -100 to 100 and the right one from 120 to 320,
    // which leaves a gap of 20.
    constexpr double SLIDE = LevelUpParts::BOX_SIZE + 20;

    const auto slideOut = [](LevelUpRewardPanel& panel, double x) {
        mainScheduler().tween(panel, 0.3,
                              {.x = x, .alpha = 1, .onComplete = {panel, &LevelUpRewardPanel::extendBorder}});
    };
    mainScheduler().tween(*_rays, 0.25, {.alpha = 1});
    slideOut(*_coinPanel, -SLIDE);
    slideOut(*_gemPanel, SLIDE);
}

void LevelUpMain::showStamina()
{
    constexpr double FADE_SECONDS = 0.35;

    Scheduler& scheduler = mainScheduler();
    scheduler.tween(*_box, FADE_SECONDS, {.y = BOXES_TOP, .alpha = 1});
    scheduler.tween(*_staminaBar, 0.75, {.alpha = 1});
    // This tween alone ends the chain. The new cap starts at 1.2 seconds and takes 0.35, so it
    // settles 0.05 seconds after the signal.
    scheduler.tween(*_staminaFill, 1.5,
                    {.scaleX = 1, .onComplete = {*this, [this] { mainAnimationFinishedSignal.dispatch(); }}});
    scheduler.tween(*_staminaTitle, FADE_SECONDS, {.alpha = 1, .delay = 0.2});
    scheduler.tween(*_oldCap, FADE_SECONDS, {.alpha = 1, .delay = 0.75});
    scheduler.tween(*_arrow, FADE_SECONDS, {.alpha = 1, .delay = 1});
    _newCap->setScale(1.2);
    scheduler.tween(*_newCap, FADE_SECONDS, {.scale = 1, .alpha = 1, .delay = 1.2});
}

} // namespace tarrowind
