#pragma once

#include "engine/ui/scrolling/List.h"
#include "game/ui/SpriteBase.h"
#include "game/ui/rewards/BattleRewardListData.h"

namespace tarrowind {

/// The list of what a location can give. One that is too long for its box scrolls to its end, once and slowly.
/// Its parent gives it its size.
class BattleRewardsContainer final : public SpriteBase {
public:
    using Descriptions = std::span<const proto::RewardChanceDescriptionTO>;

    explicit BattleRewardsContainer(Descriptions descriptions = {});

    void setRewards(Descriptions descriptions);

    /// Whose guarantees the rows show.
    const std::string& locationId() const { return _locationId; }
    void setLocationId(std::string locationId);

private:
    static constexpr double LEAST_AUTO_SCROLL = 50;
    static constexpr double AUTO_SCROLL_SECONDS_PER_POINT = 0.15;

    void startAutoScroll();

    std::shared_ptr<List<BattleRewardListData>> _list;
    std::string _locationId;
    bool _hasAutoScrolled = false;
};

} // namespace tarrowind
