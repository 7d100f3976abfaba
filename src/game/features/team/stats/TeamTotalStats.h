#pragma once

#include "game/ui/SpriteBase.h"

#include <vector>

namespace tarrowind {

class CharacterCard;

/// The active team's totals and, under them, what they would be after a swap.
class TeamTotalStats : public SpriteBase {
public:
    TeamTotalStats();

    /// Reads the totals anew.
    void refresh();
    /// The leaving card is a member of the active team.
    void showDifferenceStats(const CharacterCard& joining, const CharacterCard& leaving);

private:
    static constexpr double PROJECTION_SIZE = 17;

    struct Column {
        std::shared_ptr<Label> total;
        std::shared_ptr<Label> projection;
    };

    std::vector<Column> _columns;
};

} // namespace tarrowind
