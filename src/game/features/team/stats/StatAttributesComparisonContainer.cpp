/*
 * Puts three labels on each row of a stat grid: the first card's value, the difference and the
 * second card's value. The constructor creates them in the order of STATS, and setUpStats walks
 * the same order to fill them.
 */
#include "game/features/team/stats/StatAttributesComparisonContainer.h"

#include "engine/display/SlicedImage.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/features/team/stats/Stat.h"
#include "game/features/team/stats/StatAttributesGrid.h"
#include "game/features/team/stats/StatLabels.h"

namespace tarrowind {

StatAttributesComparisonContainer::StatAttributesComparisonContainer() : SpriteBase(false, 0, 0)
{
    setLayout(AnchorLayout{});
    const auto grid = addChild(make<StatAttributesGrid>());
    setLayoutData(*grid, fillParent());

    for (std::size_t i = 0; i < STATS.size(); ++i) {
        LayoutGroup& band = grid->row(i);
        const auto title = band.addChild(make<Label>(StatLabels::titleStyle(STATS[i].color), STATS[i].title));
        setLayoutData(*title, AnchorLayoutData{.top = 1, .horizontalCenter = 0});

        const auto addValue = [&](AnchorLayoutData place) {
            auto label = band.addChild(make<Label>(StatLabels::valueStyle(VALUE_SIZE)));
            label->setWidth(SIDE_WIDTH);
            // The bar takes the top 21 units of the band, so moving down by half of that centres
            // the value in the room below. In a band of 61, the middle 30.5 becomes 41, halfway
            // between 21 and 61.
            place.verticalCenter = StatAttributesGrid::BAR_HEIGHT / 2;
            setLayoutData(*label, place);
            return label;
        };
        _rows.push_back({addValue({.left = 0}), addValue({.horizontalCenter = 0}), addValue({.right = 0})});
        _rows.back().difference->setName(std::string("difference") + STATS[i].title);
    }
}

void StatAttributesComparisonContainer::setUpStats(const CharacterCard& characterOne, const CharacterCard& characterTwo)
{
    for (std::size_t i = 0; i < STATS.size(); ++i) {
        const Stat& stat = STATS[i];
        const double one = stat.ofCard(characterOne);
        const double two = stat.ofCard(characterTwo);

        const Row& row = _rows[i];
        row.one->setText(stat.text(one));
        row.two->setText(stat.text(two));
        // First minus second: attacks of 120 and 100 give "(+20)". The colour below depends on the
        // sign, so the text style is replaced on each call too.
        row.difference->setText(stat.differenceText(one - two));
        row.difference->setTextRendererFactory(StatLabels::valueStyle(VALUE_SIZE, stat.differenceColor(one - two)));
    }
}

} // namespace tarrowind
