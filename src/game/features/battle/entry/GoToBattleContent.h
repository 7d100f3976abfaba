#pragma once

#include "game/events/ShowQuickCombatEvent.h"
#include "game/shell/team/LocationEntryContent.h"
#include "game/shell/tutorial/ITutorialComponent.h"

namespace tarrowind {

class SpendCurrencyButton;

/// A location's entry screen: what it can give, who goes in, and the buttons that pay for the fight.
class GoToBattleContent final : public LocationEntryContent, public ITutorialComponent {
public:
    static constexpr EventType<ShowQuickCombatEvent> SHOW_QUICK_COMBAT{"GoToBattleContent.SHOW_QUICK_COMBAT"};

    /// Without an id it shows the location that it showed last.
    explicit GoToBattleContent(const std::optional<std::string>& locationId);

    void enableAttackButtonStaminaContainer();
    void turnOnTutorialOnCreationComplete() override;

protected:
    void onInitialize() override;
    void setUpContainers() override;
    void setUpLabels() override;
    void onAddedToStage() override;
    void onCreationComplete() override { turnOnTutorialOnCreationComplete(); }
    void onTeamSwitched(int index) override;
    void onCloseButtonPressed() override { goToMainMenu(); }

private:
    static constexpr double BOX_TOP = 86;
    static constexpr double BOX_HEIGHT = 456;
    static constexpr double BOX_GAP = 12;
    static constexpr double TAROT_BOX_WIDTH = 206;
    static constexpr double TEAM_SCALE = 0.75;

    /// Of the rewards' box and of the team's.
    static double boxWidth();
    void fillTeamBox();
    void addButtons();

    void updateAttackAmount();
    void attack();
    void quickCombat();
    void offerRefill();
    void showTutorialStep();

    std::shared_ptr<LayoutGroup> _rewardsBox;
    std::shared_ptr<LayoutGroup> _tarotBox;
    std::shared_ptr<SpendCurrencyButton> _attackButton;
    std::shared_ptr<Button> _quickCombatButton;
};

} // namespace tarrowind
