#pragma once

#include "game/ui/SpriteBase.h"

#include <vector>

namespace tarrowind {

class CharacterCard;

/// Two cards' stats side by side, each with its difference between them.
class StatAttributesComparisonContainer : public SpriteBase {
public:
    StatAttributesComparisonContainer();

    /// The first is the card that would join the team, the second the one that would leave.
    void setUpStats(const CharacterCard& characterOne, const CharacterCard& characterTwo);

private:
    static constexpr double VALUE_SIZE = 20;
    static constexpr double SIDE_WIDTH = 96;

    struct Row {
        std::shared_ptr<Label> one;
        std::shared_ptr<Label> difference;
        std::shared_ptr<Label> two;
    };

    std::vector<Row> _rows;
};

} // namespace tarrowind
