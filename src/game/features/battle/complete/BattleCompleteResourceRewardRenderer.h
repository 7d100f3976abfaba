#pragma once

#include "engine/ui/scrolling/ItemRenderer.h"
#include "proto/Battle.h"

namespace tarrowind {

class Image;
class Label;

/// A won resource: its icon, its name and its amount.
class BattleCompleteResourceRewardRenderer final : public ItemRenderer<proto::BattleRewardTO> {
public:
    static constexpr double HEIGHT = 88;

protected:
    void initialize() override;
    void commitData() override;

private:
    std::shared_ptr<Image> _icon;
    std::shared_ptr<Label> _name;
    std::shared_ptr<Label> _amount;
    std::shared_ptr<Image> _divider;
};

} // namespace tarrowind
