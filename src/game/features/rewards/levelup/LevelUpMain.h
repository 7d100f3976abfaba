#pragma once

#include "engine/display/Container.h"
#include "proto/Forward.h"

namespace tarrowind {

class LevelUpRewardPanel;
class LightRays;
class Quad;

/// The new level lands, its rewards slide out, and the stamina cap rises. The origin is the middle of its top.
class LevelUpMain final : public Container {
public:
    LevelUpMain(const proto::PlayerLevelTemplateTO& level, const proto::PlayerLevelTemplateTO& previousLevel);

    Signal<> mainAnimationFinishedSignal;

private:
    static constexpr double BADGE_Y = 195;
    /// Where the three boxes come to rest.
    static constexpr double BOXES_TOP = 255;
    static constexpr double BOX_DROP = 40;

    std::shared_ptr<LevelUpRewardPanel> addPanel(proto::BattleRewardTypeTO type, int amount);
    void addStamina(int oldCap, int newCap);
    void showRewards();
    void showStamina();

    std::shared_ptr<LightRays> _rays;
    std::shared_ptr<LevelUpRewardPanel> _coinPanel;
    std::shared_ptr<LevelUpRewardPanel> _gemPanel;
    std::shared_ptr<DisplayObject> _box;
    std::shared_ptr<Container> _staminaBar;
    std::shared_ptr<Quad> _staminaFill;
    std::shared_ptr<DisplayObject> _staminaTitle;
    std::shared_ptr<DisplayObject> _oldCap;
    std::shared_ptr<DisplayObject> _arrow;
    std::shared_ptr<DisplayObject> _newCap;
};

} // namespace tarrowind
