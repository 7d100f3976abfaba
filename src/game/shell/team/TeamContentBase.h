#pragma once

#include "engine/ui/scrolling/List.h"
#include "game/shell/menu/MenuContent.h"
#include "game/ui/tiles/CardListItem.h"

#include <cstdint>

namespace tarrowind {

class GamePlayer;
class LeaderSkillImageButton;
class LeaderSkillVO;
class PlayerProfile;
class TeamSwitcher;

/// Base of the screens that show the active team. It makes the shared controls; a subclass adds `_titleContainer`,
/// `_closeButton` and `_teamContainer` to itself, and `_team` and `_teamSwitcher` where it wants them.
///
/// The switcher makes its first selection on reaching the stage, so all that `onTeamSwitched()` touches must exist
/// by then. Overrides call the base first.
class TeamContentBase : public MenuContent {
protected:
    TeamContentBase();

    /// The slots and `_leader` are up to date.
    virtual void onTeamSwitched(int) {}
    /// These two run on reaching the stage, in this order.
    virtual void setUpContainers();
    virtual void setUpLabels();
    virtual void onCloseButtonPressed() {}
    /// Shows `_leaderSkillLabel` with the skill's name, or else `_noLeaderSkillLabel`.
    virtual void setLeaderSkillText();
    virtual void onTeamMemberSelected();

    /// Null without a leader, or for a leader without one.
    const LeaderSkillVO* leaderSkill() const;

    void onInitialize() override;
    void onAddedToStage() override;

    const TextRendererFactory _sectionsmalltitle;
    const TextRendererFactory _leaderskilltextrenderer;
    const TextRendererFactory _leaderskilltextrenderercentered;
    const TextRendererFactory _sectiontitle;

    std::shared_ptr<Label> _titleLabel;
    std::shared_ptr<Label> _partyLabel;

    // Made by the subclass.
    std::shared_ptr<LayoutGroup> _leaderSkillContainer;
    std::shared_ptr<LeaderSkillImageButton> _leaderSkillImage;
    std::shared_ptr<Label> _leaderSkillTitleLabel;
    std::shared_ptr<Label> _leaderSkillLabel;
    std::shared_ptr<Label> _noLeaderSkillLabel;

    // The title and the close button know their places on the screen. The team box has an anchor layout.
    std::shared_ptr<LayoutGroup> _titleContainer;
    std::shared_ptr<Button> _closeButton;
    std::shared_ptr<LayoutGroup> _teamContainer;
    /// It needs a layout.
    std::shared_ptr<List<CardListItem>> _team;
    std::shared_ptr<LayoutGroup> _partyLabelContainer;

    const std::shared_ptr<GamePlayer> _player;
    PlayerProfile& _profile;
    std::shared_ptr<CharacterCard> _leader;
    std::shared_ptr<TeamSwitcher> _teamSwitcher;

private:
    void onSwitcherChanged();
};

} // namespace tarrowind
