#pragma once

#include "game/ui/SpriteBase.h"
#include "proto/Rewards.h"

#include <optional>

namespace tarrowind {

class Image;
class LightRays;

/// One reward of the day in the claim: its picture over turning light, its name and amount under it, and a badge
/// when it is doubled. An item given no reward shows nothing and ignores every request. It turns about its centre.
class DailyRewardItem : public SpriteBase {
public:
    static constexpr double SIZE = 125;

    DailyRewardItem();

    void setRewardData(const proto::DailyRewardDataTO& reward);
    const std::optional<proto::DailyRewardDataTO>& reward() const { return _reward; }
    bool isEmpty() const { return !_reward.has_value(); }

    void animate();
    void stopLightRayAnimation();
    /// Leaves only the "X" amount under the picture.
    void hideLabel();
    void showDoubleUp();

    /// The name's text: "X" and the amount for coins and gems, else the reward's name, a blank, "X" and the amount.
    static std::string nameText(const proto::DailyRewardDataTO& reward);

private:
    std::shared_ptr<LayoutGroup> addLabelBox(const std::string& text, std::uint32_t colour, bool onMultiplier);

    std::optional<proto::DailyRewardDataTO> _reward;
    std::shared_ptr<LightRays> _rays;
    std::shared_ptr<Image> _doubleUp;
    std::shared_ptr<Container> _picture;
    std::shared_ptr<LayoutGroup> _nameBox;
    std::shared_ptr<LayoutGroup> _amountBox;
};

} // namespace tarrowind
