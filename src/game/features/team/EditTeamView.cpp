/*
 * Builds the team screen in stages and fills it from the profile. setUpContainers makes the boxes
 * and the totals bar, setUpLabels puts captions on them, and onAddedToStage arranges them into one
 * scaled body. The labels need the containers, and the arrangement needs both. What depends on the
 * active team is written in onTeamSwitched alone, which refreshes the leader skill and the totals.
 */
#include "game/features/team/EditTeamView.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/core/Constants.h"
#include "game/features/team/stats/Stat.h"
#include "game/model/cards/LeaderSkillVO.h"
#include "game/model/content/Localization.h"
#include "game/model/player/PlayerProfile.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/ui/DisplayUtil.h"
#include "game/ui/FontHelper.h"
#include "game/ui/MenuParts.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/TitleValueTextField.h"
#include "game/ui/controls/cards/BigTarotCard.h"
#include "game/ui/controls/cards/SkillButtons.h"
#include "game/ui/controls/cards/TeamSwitcher.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

// The base goes first: setUpTeamBox fills _teamContainer with _team and _teamSwitcher, none of
// which is created here.
void EditTeamView::setUpContainers()
{
    TeamContentBase::setUpContainers();
    setUpTarotBox();
    setUpTeamBox();
    setUpLeaderSkillBox();
    setUpTotalsBar();
}

void EditTeamView::setUpTarotBox()
{
    _tarotContainer = make<LayoutGroup>();
    MenuParts::makePanel(*_tarotContainer);
    _tarotContainer->setSize(TAROT_BOX_WIDTH, BOX_HEIGHT);
    setLayoutData(*_tarotContainer->addChild(make<BigTarotCard>()), centerInParent(0, -MenuParts::CAPTION_HEIGHT / 2));
}

void EditTeamView::setUpTeamBox()
{
    MenuParts::makePanel(*_teamContainer);
    _teamContainer->setSize(TEAM_BOX_WIDTH, BOX_HEIGHT);

    _team->setLayout(TiledRowsLayout{.gap = 14, .requestedColumnCount = 2, .requestedRowCount = 2});
    setLayoutData(*_teamContainer->addChild(_team), AnchorLayoutData{.top = 20, .horizontalCenter = 0});
    setLayoutData(*_teamContainer->addChild(_teamSwitcher),
                  AnchorLayoutData{.top = 16, .horizontalCenter = 0, .topAnchorDisplayObject = _team});
}

void EditTeamView::setUpLeaderSkillBox()
{
    _leaderSkillContainer = make<LayoutGroup>();
    MenuParts::makePanel(*_leaderSkillContainer);
    _leaderSkillContainer->setSize(LEADER_BOX_WIDTH, BOX_HEIGHT);

    _leaderSkillImage = _leaderSkillContainer->addChild(make<LeaderSkillImageButton>());
    _leaderSkillImage->setName("leaderSkillImage");
    setLayoutData(*_leaderSkillImage, AnchorLayoutData{.top = 70, .horizontalCenter = 0});

    // Takes the place by value and overrides its side margins, so callers give just the vertical
    // position. In a box 250 wide, margins of 20 leave 210 for the text.
    const auto addText = [this](TextRendererFactory style, AnchorLayoutData place) {
        auto label = createLabel(std::move(style), _leaderSkillContainer.get());
        place.left = place.right = 20;
        setLayoutData(*label, place);
        return label;
    };
    // Each text hangs from the element above it, so a name that wraps onto a second line pushes
    // the description down instead of running into it.
    _leaderSkillLabel = addText(UITheme::bmFrontenacTwentyFourWhiteCenterTextRenderer,
                                {.top = 16, .topAnchorDisplayObject = _leaderSkillImage});
    _leaderSkillDescription = addText(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_DESC(), 18, 0xC9CEDC),
                                      {.top = 10, .topAnchorDisplayObject = _leaderSkillLabel});
    // Shares the box with the image and the name; showLeaderSkill shows either this label or those
    // two.
    _noLeaderSkillLabel = addText(_leaderskilltextrenderercentered, {.verticalCenter = -MenuParts::CAPTION_HEIGHT / 2});
}

void EditTeamView::setUpTotalsBar()
{
    const auto& lobby = LobbyAssets::manager();
    _totalsBar = make<LayoutGroup>(
        HorizontalLayout{.gap = 6, .horizontalAlign = HorizontalAlign::Center, .verticalAlign = VerticalAlign::Middle});
    _totalsBar->setName("teamTotals");
    _totalsBar->setBackgroundSkin(lobby.getScale3Image("stats-container-bg", 20, 20));
    _totalsBar->setSize(WIDTH, TOTALS_HEIGHT);

    _totalsBar->addChild(lobby.getImage("side-divider"));
    // The cells get a group of their own between the dividers, so showTotals can empty it without
    // removing the dividers.
    _totals = _totalsBar->addChild(make<LayoutGroup>(HorizontalLayout{}));
    // The same image, mirrored for the right end.
    _totalsBar->addChild(lobby.getImage("side-divider"))->setScaleX(-1);
}

void EditTeamView::setUpLabels()
{
    TeamContentBase::setUpLabels();
    MenuParts::addCaption(*_tarotContainer, Localization::getText("activeCard"));
    _leaderSkillTitleLabel = MenuParts::addCaption(*_leaderSkillContainer, Localization::getText("leaderSkill"));
}

void EditTeamView::onAddedToStage()
{
    TeamContentBase::onAddedToStage();

    const auto boxes = make<LayoutGroup>(HorizontalLayout{.gap = GAP});
    for (const auto& box : {_tarotContainer, _teamContainer, _leaderSkillContainer})
        boxes->addChild(box);

    const auto body = make<LayoutGroup>(VerticalLayout{.gap = GAP + 4});
    body->addChild(boxes);
    body->addChild(_totalsBar);
    // Boxes and bar are scaled as one, so every size in this class can be given in unscaled units
    // against WIDTH.
    body->setScale(MenuParts::scaleToFit(WIDTH));
    setLayoutData(*body, AnchorLayoutData{.top = MenuParts::TITLE_HEIGHT + GAP, .horizontalCenter = 0});

    // Title and close button are added after the body, which puts them in front of it.
    addChild(body);
    addChild(_titleContainer);
    addChild(_closeButton);
}

// The tutorial step is given the team's bounds on the stage, so it waits until the screen has been
// created and laid out.
void EditTeamView::onCreationComplete()
{
    if (Tutorial::isInTutorialState(Constants::TUTORIAL_ACTIVATE_ADD_LANTERN))
        Tutorial::showStep(Constants::TUTORIAL_STEP_GOTO_SWAP_TEAM_MEMBERS, DisplayUtil::getGlobalBounds(*_team));
}

// The index is not needed: both methods read the team's present state from the inherited leader
// and profile.
void EditTeamView::onTeamSwitched(int)
{
    showLeaderSkill();
    showTotals();
}

// Tells three cases apart. With a skill, image, name and description are shown; a leader without
// one gets the "noLeaderSkillText" message; without a leader the text is that of
// Localization::NONE. The description is never hidden, so it has to be emptied when there is no
// skill, or the previous leader's text would remain.
void EditTeamView::showLeaderSkill()
{
    const auto* skill = leaderSkill();
    _leaderSkillImage->setVisible(skill != nullptr);
    _leaderSkillLabel->setVisible(skill != nullptr);
    _noLeaderSkillLabel->setVisible(skill == nullptr);
    _leaderSkillDescription->setText(skill ? Localization::getText(skill->description()) : "");

    if (skill) {
        _leaderSkillImage->setSkill(skill->id());
        _leaderSkillLabel->setText(skill->name());
    } else {
        _noLeaderSkillLabel->setText(Localization::getText(_leader ? "noLeaderSkillText" : Localization::NONE));
    }
}

void EditTeamView::showTotals()
{
    // The old cells are disposed of as well as removed, since each call builds new ones.
    _totals->removeChildren(true);
    for (const Stat& stat : STATS) {
        const auto title = Localization::getText(stat.totalTitleId);
        // Never added to the screen: it only measures the title in the cell's text size. A title
        // 80 wide gets 86, so the cells follow the length of the translated text.
        const auto ruler = make<TextRenderer>(TextFormat{FontHelper::ROBOTO_DESC(), TOTAL_TITLE_SIZE});
        ruler->setText(title);

        const auto cell = _totals->addChild(make<TitleValueTextField>(
            ruler->unwrappedSize().width + 6, TOTAL_VALUE_WIDTH, TOTALS_HEIGHT, title, TOTAL_TITLE_SIZE, stat.color));
        cell->setValue(stat.ofTeam(_profile), stat.isCooldown);
    }
}

} // namespace tarrowind
