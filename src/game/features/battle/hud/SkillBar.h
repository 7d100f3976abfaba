#pragma once

#include "engine/ui/LayoutGroup.h"
#include "game/features/battle/Characters.h"

namespace tarrowind {

class CharacterIcon;

/// The row of the player's skill icons, which shows while the fight runs. The icons belong to the fighters.
class SkillBar final : public LayoutGroup {
public:
    SkillBar();

    void init(const Characters& players);
    void onBattleStateChange(std::string_view state);
    void show();
    /// Hides the bar when that was the layer's last enemy.
    void onEnemyDead(const Character& enemy);

private:
    static constexpr double FADE_TIME = 0.5;

    static bool isReady(const Character& fighter);

    void hide(double seconds);
    void updateStatus(Character& fighter);
    void checkSkillTutorial() const;
    void onIconTriggered(CharacterIcon& icon);
    void onDispose() override;

    /// Those that have a skill.
    Characters _players;
    Scope _watching{*this};
};

} // namespace tarrowind
