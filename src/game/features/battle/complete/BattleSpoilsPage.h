#pragma once

#include "engine/ui/LayoutGroup.h"

namespace tarrowind {

class IRewardData;

/// The victory scene's first page: the currencies and honour in one column, and the resources in another.
class BattleSpoilsPage final : public LayoutGroup {
public:
    BattleSpoilsPage(const IRewardData& rewards, int honourPoints);

private:
    static constexpr double COLUMN_WIDTH = 330;
    static constexpr double ROW_HEIGHT = 88;
    static constexpr double ROW_SECONDS = 0.2;

    std::shared_ptr<LayoutGroup> addColumn(double boxDelay);
    std::shared_ptr<LayoutGroup> makeRow(std::string_view iconName, int amount, double delay, bool hasDivider);
    void addGlow(DisplayObject& icon);
};

} // namespace tarrowind
