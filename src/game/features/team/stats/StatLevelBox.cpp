/*
 * Sets a fixed caption beside a number, which setLevel replaces together with the stored level.
 */
#include "game/features/team/stats/StatLevelBox.h"

#include "game/features/team/stats/StatLabels.h"

namespace tarrowind {

StatLevelBox::StatLevelBox() : SpriteBase(false, 0, 0)
{
    setLayout(HorizontalLayout{.gap = 6, .verticalAlign = VerticalAlign::Middle});
    addChild(make<Label>(StatLabels::titleStyle(), "LVL"));
    _levelLabel = addChild(make<Label>(StatLabels::valueStyle(24)));
    // Gives the label a text from the start; it must exist by now.
    setLevel(0);
}

void StatLevelBox::setLevel(int level)
{
    _level = level;
    _levelLabel->setText(std::to_string(level));
}

} // namespace tarrowind
