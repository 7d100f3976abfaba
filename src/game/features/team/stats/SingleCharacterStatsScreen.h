/*
 * Declares a screen that is built once and then filled by setStats, as often as the card changes.
 * The widgets kept as fields are those that setStats writes to; fixed parts such as titles and
 * buttons have none.
 */
#pragma once

#include "game/ui/SpriteBase.h"

#include <vector>

namespace tarrowind {

class CharacterCard;
class LeaderSkillImageButton;
class RarityContainer;
class StatLevelBox;
class TeamTotalStats;
struct AnchorLayoutData;

/// One card's name, stars, level, class, leader skill and stats, over the team's totals.
class SingleCharacterStatsScreen : public SpriteBase {
public:
    static constexpr EventType<Event> INFO_CLICKED{"SingleCharacterStatsScreen.INFO_CLICKED"};
    static constexpr EventType<Event> ENCHANT_CLICKED{"SingleCharacterStatsScreen.ENCHANT_CLICKED"};

    SingleCharacterStatsScreen();

    void setStats(const CharacterCard& card);

private:
    static constexpr double MARGIN = 16;
    // Width and height of both action buttons. The column's bottom margin in the constructor has
    // to leave room for it.
    static constexpr double BUTTON_SIZE = 66;
    /// A name of many words is drawn smaller.
    static constexpr double MAX_NAME_HEIGHT = 116;

    std::shared_ptr<LayoutGroup> createHeading();
    std::shared_ptr<LayoutGroup> createLevelStrip();
    std::shared_ptr<LayoutGroup> createLeaderSkillRow();
    std::shared_ptr<LayoutGroup> createStatColumns();
    void addAction(const std::shared_ptr<Button>& button, const char* textId, EventType<Event> type,
                   const AnchorLayoutData& place);

    std::shared_ptr<Label> _nameLabel;
    std::shared_ptr<RarityContainer> _rarity;
    std::shared_ptr<StatLevelBox> _levelBox;
    std::shared_ptr<Label> _classLabel;
    std::shared_ptr<LayoutGroup> _leaderSkillRow;
    std::shared_ptr<LeaderSkillImageButton> _leaderSkillImage;
    std::shared_ptr<Label> _leaderSkillLabel;
    // One label for each entry of STATS, in the same order. setStats indexes it without a range
    // check, so the two must stay in step.
    std::vector<std::shared_ptr<Label>> _statLabels;
    std::shared_ptr<TeamTotalStats> _totals;
};

} // namespace tarrowind
