/*
 * Declares a screen that treats its two cards alike, with one set of widgets for each. The
 * constructor fills both sets, and setUpStats later writes the cards into them.
 */
#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

class CharacterCard;
class LeaderSkillImageButton;
class RaceSymbol;
class RarityContainer;
class StatAttributesComparisonContainer;
class TeamTotalStats;
class UICharacterIcon;

/// The card that would join the team, on the left, against the member that would leave it.
class CompareCharactersStatsScreen : public SpriteBase {
public:
    /// It bubbles.
    static constexpr EventType<Event> CLEAR_SELECTIONS{"CompareCharactersStatsScreen.CLEAR_SELECTIONS"};

    CompareCharactersStatsScreen();

    void setUpStats(const CharacterCard& characterOne, const CharacterCard& characterTwo);

private:
    // createPortrait sets the first three pointers and createLeaderSkillRow the last, so show,
    // which uses all four without a check, must come after both.
    struct Side {
        std::shared_ptr<UICharacterIcon> icon;
        std::shared_ptr<RarityContainer> rarity;
        std::shared_ptr<RaceSymbol> race;
        std::shared_ptr<LeaderSkillImageButton> leaderSkill;
    };

    static std::shared_ptr<LayoutGroup> createPortrait(Side& side);
    // The side is const because show changes the widgets behind the pointers, not the pointers.
    static void show(const Side& side, const CharacterCard& card);
    std::shared_ptr<LayoutGroup> createSwapSign();
    std::shared_ptr<LayoutGroup> createLeaderSkillRow();

    Side _one;
    Side _two;
    std::shared_ptr<LayoutGroup> _leaderSkillRow;
    std::shared_ptr<StatAttributesComparisonContainer> _grid;
    std::shared_ptr<TeamTotalStats> _totals;
};

} // namespace tarrowind
