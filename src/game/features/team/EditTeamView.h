/*
 * Declares the team screen on top of TeamContentBase, whose hooks it overrides to build, caption,
 * arrange and refresh its parts. The members below are those that the base lacks; the team, its
 * switcher and the other leader skill controls are inherited.
 */
#pragma once

#include "game/shell/team/TeamContentBase.h"

namespace tarrowind {

/// The team screen: the equipped tarot card, the active team and its leader skill, over the team's totals.
class EditTeamView final : public TeamContentBase {
protected:
    void setUpContainers() override;
    void setUpLabels() override;
    void onAddedToStage() override;
    void onCreationComplete() override;
    void onTeamSwitched(int index) override;
    void onCloseButtonPressed() override { goToMainMenu(); }

private:
    static constexpr double TAROT_BOX_WIDTH = 230;
    static constexpr double TEAM_BOX_WIDTH = 330;
    static constexpr double LEADER_BOX_WIDTH = 250;
    static constexpr double BOX_HEIGHT = 446;
    static constexpr double GAP = 10;
    // 230 + 330 + 250 and two gaps of 10 make 830. The totals bar takes this width, and the body's
    // scale is worked out from it.
    static constexpr double WIDTH = TAROT_BOX_WIDTH + TEAM_BOX_WIDTH + LEADER_BOX_WIDTH + 2 * GAP;
    static constexpr double TOTALS_HEIGHT = 72;
    static constexpr double TOTAL_TITLE_SIZE = 15;
    static constexpr double TOTAL_VALUE_WIDTH = 92;

    void setUpTarotBox();
    void setUpTeamBox();
    void setUpLeaderSkillBox();
    void setUpTotalsBar();
    void showLeaderSkill();
    void showTotals();

    std::shared_ptr<LayoutGroup> _tarotContainer;
    std::shared_ptr<Label> _leaderSkillDescription;
    std::shared_ptr<LayoutGroup> _totalsBar;
    std::shared_ptr<LayoutGroup> _totals;
};

} // namespace tarrowind
