/*
 * Shows two cards side by side with their leader skills, their stat differences and the team
 * totals after a swap. The constructor builds the widgets through the create functions, which
 * store those of each card in _one and _two. setUpStats then fills both sides through show and
 * hands the same pair, in the same order, to the grid and the totals. The clear button changes
 * nothing here; it sends an event up the display tree.
 */
#include "game/features/team/stats/CompareCharactersStatsScreen.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/movies/Movie.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/features/team/stats/StatAttributesComparisonContainer.h"
#include "game/features/team/stats/StatLabels.h"
#include "game/features/team/stats/TeamTotalStats.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/cards/LeaderSkillVO.h"
#include "game/model/content/Localization.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/cards/RaceSymbol.h"
#include "game/ui/controls/cards/RarityContainer.h"
#include "game/ui/controls/cards/SkillButtons.h"
#include "game/ui/theme/UITheme.h"
#include "game/ui/tiles/UICharacterIcon.h"

namespace tarrowind {

CompareCharactersStatsScreen::CompareCharactersStatsScreen() : SpriteBase(true, 0, 0)
{
    setLayout(VerticalLayout{.gap = 8, .padding = 16, .horizontalAlign = HorizontalAlign::Justify});

    const auto heading = addChild(make<LayoutGroup>(HorizontalLayout{.distributeWidths = true}));
    heading->addChild(createPortrait(_one));
    heading->addChild(createSwapSign());
    heading->addChild(createPortrait(_two));

    _leaderSkillRow = addChild(createLeaderSkillRow());
    _grid = addChild(make<StatAttributesComparisonContainer>());
    // The grid takes the height that the other children leave, so it grows when the leader skill
    // row drops out.
    setLayoutData(*_grid, VerticalLayoutData{.percentHeight = 100});
    _totals = addChild(make<TeamTotalStats>());
}

std::shared_ptr<LayoutGroup> CompareCharactersStatsScreen::createPortrait(Side& side)
{
    auto column = make<LayoutGroup>(VerticalLayout{.gap = 3, .horizontalAlign = HorizontalAlign::Center});
    side.icon = column->addChild(make<UICharacterIcon>());
    side.icon->setScale(0.5);
    side.rarity = column->addChild(make<RarityContainer>());
    side.rarity->setScale(0.9);
    side.race = column->addChild(make<RaceSymbol>());
    side.race->setScale(0.8);
    return column;
}

std::shared_ptr<LayoutGroup> CompareCharactersStatsScreen::createSwapSign()
{
    const auto& lobby = LobbyAssets::manager();
    auto column =
        make<LayoutGroup>(VerticalLayout{.gap = 44, .paddingTop = 32, .horizontalAlign = HorizontalAlign::Center});

    // A point to turn about: the movie's own bounds change as it plays.
    const auto pivot = column->addChild(make<LayoutGroup>());
    // With no size of its own, the group is centred as a point, whatever the movie in it measures.
    pivot->setSize(0, 0);
    const auto arrows = pivot->addChild(lobby.createAnimationMovieInstance("swapTeamArrow", "Arrows"));
    // The movie is captured as a plain pointer, so this listener does not keep it alive.
    enterFrame().add(*arrows, [movie = arrows.get()](double seconds) { movie->advanceTime(seconds); });

    const auto clear = column->addChild(make<Button>());
    clear->setName("clearSelections");
    clear->setDefaultSkin(lobby.getImage("button_teamEditClose"));
    clear->setDownSkin(lobby.getImage("button_teamEditClosePressed"));
    clear->setMinTouchSize(60, 60);
    clear->onTriggered.add(*this, [this] { dispatchEvent(Event(CLEAR_SELECTIONS, Event::BUBBLES)); });
    return column;
}

std::shared_ptr<LayoutGroup> CompareCharactersStatsScreen::createLeaderSkillRow()
{
    auto row = make<LayoutGroup>(AnchorLayout{});
    row->setHeight(42);

    const auto label =
        row->addChild(make<Label>(StatLabels::titleStyle(), Localization::getText("multilineLeaderSkill")));
    label->setBackgroundSkin(LobbyAssets::manager().getScale3Image("statsRow", 20, 20));
    label->setVerticalAlign(VerticalAlign::Middle);
    setLayoutData(*label, AnchorLayoutData{.right = 0, .left = 0, .verticalCenter = 0});

    const auto addImage = [&](const AnchorLayoutData& place) {
        auto image = row->addChild(make<LeaderSkillImageButton>());
        image->setScale(0.4);
        setLayoutData(*image, place);
        return image;
    };
    // Added after the label, which spans the whole row, so that the images lie over its background
    // and not under it.
    _one.leaderSkill = addImage({.left = 0, .verticalCenter = 0});
    _two.leaderSkill = addImage({.right = 0, .verticalCenter = 0});
    return row;
}

void CompareCharactersStatsScreen::setUpStats(const CharacterCard& characterOne, const CharacterCard& characterTwo)
{
    show(_one, characterOne);
    show(_two, characterTwo);
    _grid->setUpStats(characterOne, characterTwo);
    _totals->showDifferenceStats(characterOne, characterTwo);

    // One skill is enough to keep the row. If the first card has one and the second has none, the
    // row shows with the left image, and show has hidden the right one.
    const bool hasLeaderSkill = characterOne.hasLeaderSkill() || characterTwo.hasLeaderSkill();
    _leaderSkillRow->setVisible(hasLeaderSkill);
    // Hiding and leaving out of the layout are set separately. The second is what gives the row's
    // 42 units back to the grid.
    setIncludeInLayout(*_leaderSkillRow, hasLeaderSkill);
}

void CompareCharactersStatsScreen::show(const Side& side, const CharacterCard& card)
{
    side.race->setRace(card.cardTemplate().race);
    side.icon->setIcon(card.graphicId());
    side.rarity->setFromCardTemplateTO(card.cardTemplate());

    side.leaderSkill->setVisible(card.hasLeaderSkill());
    // A card without a skill has a null pointer here. The image is then cleared, since setUpStats
    // can run again on the same screen and an earlier card's skill would stay in it.
    if (const auto* skill = card.leaderSkill())
        side.leaderSkill->setSkill(skill->id());
    else
        side.leaderSkill->clear();
}

} // namespace tarrowind
