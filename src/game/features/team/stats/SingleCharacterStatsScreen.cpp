/*
 * Lays out one card's details in a column above two action buttons. The constructor builds the
 * widgets and keeps those that are written later in fields; setStats puts a card into them and can
 * be called again with another. The buttons do no work of their own but dispatch events, which
 * CharacterStatsWindow turns into signals. The totals at the foot come from the team and not from
 * the card.
 */
#include "game/features/team/stats/SingleCharacterStatsScreen.h"

#include "base/Unicode.h"
#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/features/team/stats/Stat.h"
#include "game/features/team/stats/StatLabels.h"
#include "game/features/team/stats/StatLevelBox.h"
#include "game/features/team/stats/TeamTotalStats.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/cards/LeaderSkillVO.h"
#include "game/model/content/Localization.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/cards/RarityContainer.h"
#include "game/ui/controls/cards/SkillButtons.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

SingleCharacterStatsScreen::SingleCharacterStatsScreen() : SpriteBase(true, 0, 0)
{
    setLayout(AnchorLayout{});

    const auto column =
        addChild(make<LayoutGroup>(VerticalLayout{.gap = 12, .horizontalAlign = HorizontalAlign::Justify}));
    // The 104 units left free at the bottom are for the actions: they start 14 from the edge, a
    // button takes 66, and 24 remain for the text under it.
    setLayoutData(*column, AnchorLayoutData{.top = 8, .right = MARGIN, .bottom = 104, .left = MARGIN});
    setLayoutData(*column->addChild(createHeading()), VerticalLayoutData{.percentHeight = 100});
    column->addChild(createLevelStrip());
    _leaderSkillRow = column->addChild(createLeaderSkillRow());
    column->addChild(createStatColumns());
    _totals = column->addChild(make<TeamTotalStats>());

    const auto info = make<Button>();
    info->setDefaultSkin(LobbyAssets::manager().getImage("button_info"));
    info->setDownSkin(LobbyAssets::manager().getImage("button_info-pressed"));
    addAction(info, "info", INFO_CLICKED, {.bottom = 14, .left = MARGIN});
    addAction(createButtonWithStyle(UITheme::BUTTON_ENCHANT_STYLE), "enchant", ENCHANT_CLICKED,
              {.right = MARGIN, .bottom = 14});
}

std::shared_ptr<LayoutGroup> SingleCharacterStatsScreen::createHeading()
{
    auto heading = make<LayoutGroup>(
        VerticalLayout{.gap = 2, .horizontalAlign = HorizontalAlign::Center, .verticalAlign = VerticalAlign::Middle});
    _nameLabel = heading->addChild(make<Label>(TextRenderUtils::createRenderer(
        FontHelper::FRONTENAC_BOLD_DESC(), 30, TextRenderUtils::WHITE, TextAlign::Center, -8)));
    _rarity = heading->addChild(make<RarityContainer>());
    _rarity->setScale(1.2);
    return heading;
}

std::shared_ptr<LayoutGroup> SingleCharacterStatsScreen::createLevelStrip()
{
    auto strip = make<LayoutGroup>(AnchorLayout{});
    strip->setHeight(42);
    for (const auto& edge : {AnchorLayoutData{.top = 0}, AnchorLayoutData{.bottom = 0}}) {
        const auto line = strip->addChild(EmbeddedAssets::manager().getImage("fadingLine"));
        setLayoutData(*line, edge);
        setLayoutData(*line, AnchorLayoutData{.right = 0, .left = 0});
    }

    _levelBox = strip->addChild(make<StatLevelBox>());
    setLayoutData(*_levelBox, AnchorLayoutData{.left = 30, .verticalCenter = 0});
    _classLabel = strip->addChild(make<Label>(UITheme::bmFrontenacTwentyWhiteCenterTextRenderer));
    setLayoutData(*_classLabel, AnchorLayoutData{.right = 30, .verticalCenter = 0});
    return strip;
}

std::shared_ptr<LayoutGroup> SingleCharacterStatsScreen::createLeaderSkillRow()
{
    auto row = make<LayoutGroup>(AnchorLayout{});
    row->setHeight(42);

    _leaderSkillLabel = row->addChild(make<Label>(UITheme::bmFrontenacTwentyWhiteCenterTextRenderer));
    _leaderSkillLabel->setBackgroundSkin(LobbyAssets::manager().getScale3Image("statsRow", 20, 20));
    setLayoutData(*_leaderSkillLabel, AnchorLayoutData{.right = 0, .left = 0, .verticalCenter = 0});
    // Comes after the label, whose background fills the row's width, so that the image is drawn
    // over it.
    _leaderSkillImage = row->addChild(make<LeaderSkillImageButton>());
    _leaderSkillImage->setScale(0.4);
    setLayoutData(*_leaderSkillImage, AnchorLayoutData{.left = 0, .verticalCenter = 0});
    return row;
}

std::shared_ptr<LayoutGroup> SingleCharacterStatsScreen::createStatColumns()
{
    auto row = make<LayoutGroup>(HorizontalLayout{.paddingBottom = 6, .distributeWidths = true});
    for (const Stat& stat : STATS) {
        const auto column =
            row->addChild(make<LayoutGroup>(VerticalLayout{.horizontalAlign = HorizontalAlign::Justify}));
        column->addChild(make<Label>(StatLabels::titleStyle(stat.color), stat.title));
        // Pushed in the order of STATS, because setStats finds the label of a stat by its index.
        _statLabels.push_back(column->addChild(make<Label>(StatLabels::valueStyle(26))));
    }
    return row;
}

// One id serves twice: "info" names the button "infoButton" and also looks up the text, which is
// shown in capitals.
void SingleCharacterStatsScreen::addAction(const std::shared_ptr<Button>& button, const char* textId,
                                           EventType<Event> type, const AnchorLayoutData& place)
{
    const auto action = addChild(make<LayoutGroup>(VerticalLayout{.horizontalAlign = HorizontalAlign::Center}));
    action->setMinWidth(120);
    setLayoutData(*action, place);

    button->setName(std::string(textId) + "Button");
    button->setSize(BUTTON_SIZE, BUTTON_SIZE);
    // The type is captured by value because the click comes long after this call has returned. The
    // event is sent without the bubbling flag, so listeners belong on this screen itself.
    button->onTriggered.add(*this, [this, type] { dispatchEvent(Event(type)); });
    action->addChild(button);
    action->addChild(make<Label>(StatLabels::titleStyle(), toUpperCase(Localization::getText(textId))));
}

void SingleCharacterStatsScreen::setStats(const CharacterCard& card)
{
    _nameLabel->setText(StringUtils::getMultilineString(card.name()));
    // Measures the new text at once. Without this, the height read on the next line could still be
    // that of the previous name.
    _nameLabel->validate();
    // Shrinks a tall name and never enlarges a low one: a height of 145 gives 116 / 145 = 0.8,
    // while 58 gives 2, which is capped at 1. A height of zero divides to infinity and ends at 1
    // too.
    _nameLabel->setScale(std::min(1.0, MAX_NAME_HEIGHT / _nameLabel->actualHeight()));
    // The scale was changed after the label had been measured, so the heading has to hear of it to
    // place its children again.
    notifyParentOf(*_nameLabel);

    _rarity->setFromCardTemplateTO(card.cardTemplate());
    _levelBox->setLevel(card.getLevel());
    _classLabel->setText(toUpperCase(Localization::getText(card.cardTemplate().job)));
    for (std::size_t i = 0; i < STATS.size(); ++i)
        _statLabels[i]->setText(STATS[i].markedText(STATS[i].ofCard(card)));

    _leaderSkillRow->setVisible(card.hasLeaderSkill());
    // A row that is only hidden could still hold its place, so it is taken out of the column as
    // well.
    setIncludeInLayout(*_leaderSkillRow, card.hasLeaderSkill());
    // Without a skill nothing is cleared. An earlier card's image and text may remain, and it is
    // the row's visibility, set above, that keeps them from view.
    if (const auto* skill = card.leaderSkill()) {
        _leaderSkillImage->setSkill(skill->id());
        _leaderSkillLabel->setText(skill->name());
    }
    // The totals do not follow the profile by themselves, so they are read again whenever a card
    // is shown.
    _totals->refresh();
}

} // namespace tarrowind
