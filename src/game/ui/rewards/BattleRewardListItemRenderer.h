#pragma once

#include "engine/ui/scrolling/ItemRenderer.h"
#include "game/ui/rewards/BattleRewardListData.h"

namespace tarrowind {

class Image;
class Label;
class ProgressBar;

/// A possible reward: its icon and amount, its chance, and the progress towards its guarantee.
class BattleRewardListItemRenderer final : public ItemRenderer<BattleRewardListData> {
public:
    explicit BattleRewardListItemRenderer(std::string locationId) : _locationId(std::move(locationId)) {}

protected:
    void initialize() override;
    void commitData() override;
    void preLayout() override;

private:
    static constexpr double HEIGHT = 96;
    static constexpr double TEXT_LEFT = 104;
    static constexpr double RIGHT_MARGIN = 12;
    /// As the bar's pictures are drawn.
    static constexpr double GUARANTEE_BAR_WIDTH = 160;

    void addGuaranteeBar();
    std::shared_ptr<DisplayObject> makeIcon() const;
    void showGuarantee();

    std::string _locationId;
    std::shared_ptr<LayoutGroup> _iconHolder;
    std::shared_ptr<Label> _amount;
    std::shared_ptr<Label> _chance;
    std::shared_ptr<ProgressBar> _guaranteeBar;
    std::shared_ptr<Image> _guaranteeComplete;
    std::shared_ptr<Image> _divider;
};

} // namespace tarrowind
