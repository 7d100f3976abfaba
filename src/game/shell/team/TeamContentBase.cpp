/*
 * Builds what team screens share in two stages: the close button and the switcher on
 * initialization, then the containers, the list and the labels on reaching the stage. The list is
 * filled from the player's profile at that point and again at each change of the switcher, which
 * also fetches the leader before the subclass hook runs. Selecting a card leads out through an
 * event that opens the card swap menu.
 */
#include "game/shell/team/TeamContentBase.h"

#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/events/MenuEvents.h"
#include "game/model/cards/LeaderSkillVO.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/FontHelper.h"
#include "game/ui/MenuParts.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/controls/cards/SkillButtons.h"
#include "game/ui/controls/cards/TeamSwitcher.h"
#include "game/ui/theme/UITheme.h"
#include "game/ui/tiles/CharacterProfileEditTeamItemRenderer.h"

namespace tarrowind {

// `_profile` is bound through `_player`, so the class must go on declaring `_player` first:
// members are initialised in the order of declaration, and the other way round would read a
// pointer not yet set.
TeamContentBase::TeamContentBase()
    : MenuContent(true),
      _sectionsmalltitle(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_DESC(), 15, 0xF0D78E)),
      _leaderskilltextrenderer(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_DESC(), 20)),
      _leaderskilltextrenderercentered(UITheme::bmFrontenacTwentyWhiteCenterTextRenderer),
      _sectiontitle(MenuParts::captionStyle()), _player(shared(signedInPlayer())), _profile(_player->profile())
{
    setShouldSavePropertiesOnDispose(true);
    setAlpha(0);
    setLayout(AnchorLayout{});
}

void TeamContentBase::onInitialize()
{
    MenuContent::onInitialize();

    _closeButton = MenuParts::createCloseButton();
    _closeButton->onTriggered.add(*this, [this] { onCloseButtonPressed(); });
    _teamSwitcher = make<TeamSwitcher>();
    _teamSwitcher->changed.add(*this, &TeamContentBase::onSwitcherChanged);
}

void TeamContentBase::onAddedToStage()
{
    MenuContent::onAddedToStage();

    // The order matters: `setUpContainers()` makes the list that takes the items, and the
    // containers that `setUpLabels()` fills.
    setUpContainers();
    _team->setItems(teamSlotsOf(_profile));
    setUpLabels();
}

void TeamContentBase::setUpContainers()
{
    _titleContainer = make<LayoutGroup>();
    _partyLabelContainer = make<LayoutGroup>();

    _team = make<List<CardListItem>>();
    _team->setItemRendererType<CharacterProfileEditTeamItemRenderer>();
    _team->setHorizontalScrollPolicy(ScrollPolicy::Off);
    _team->setVerticalScrollPolicy(ScrollPolicy::Off);
    _team->changed.add(*this, [this] {
        // A change that leaves nothing selected opens no menu.
        if (_team->selectedItem())
            onTeamMemberSelected();
    });

    _teamContainer = make<LayoutGroup>(AnchorLayout{});
    _teamContainer->setBackgroundSkin(make<Scale9Image>(UITheme::menuBackgroundFadeUpTextures()));
}

void TeamContentBase::setUpLabels()
{
    _titleLabel = MenuParts::fillTitle(*_titleContainer, Localization::getText("team"));
    _partyLabel = MenuParts::fillCaption(*_partyLabelContainer, Localization::getText("party"));
    _teamContainer->addChild(_partyLabelContainer);
}

void TeamContentBase::onSwitcherChanged()
{
    _team->setItems(teamSlotsOf(_profile));
    // This class sets `_leader` only here, so `leaderSkill()` gives null until the switcher's
    // first change.
    _leader = _profile.getTeamLeader();
    onTeamSwitched(_teamSwitcher->selectedIndex());
}

const LeaderSkillVO* TeamContentBase::leaderSkill() const
{
    return _leader ? _leader->leaderSkill() : nullptr;
}

// The subclass must have made both labels, as they are used unchecked. Without a skill the hidden
// label keeps its former text.
void TeamContentBase::setLeaderSkillText()
{
    const auto* skill = leaderSkill();
    _leaderSkillLabel->setVisible(skill != nullptr);
    _noLeaderSkillLabel->setVisible(skill == nullptr);
    if (skill) {
        _leaderSkillLabel->setTextRendererFactory(_leaderskilltextrenderer);
        _leaderSkillLabel->setText(skill->name());
    }
}

void TeamContentBase::onTeamMemberSelected()
{
    dispatchEvent(GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, MenuId::TEAM_SWAP_CARDS));
}

} // namespace tarrowind
