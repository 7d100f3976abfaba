#pragma once

#include "engine/ui/LayoutGroup.h"
#include "proto/Forward.h"

namespace tarrowind {

/// A won hero or tarot card, which drops into its place after `delay` seconds.
class BattleCardRewardRenderer final : public LayoutGroup {
public:
    BattleCardRewardRenderer(const proto::BattleRewardTO& reward, double delay);

private:
    static constexpr Size SIZE{240, 400};
    static constexpr double PICTURE_HEIGHT = 300;

    void showHero(const proto::CardTemplateTO& card);
    void addPicture(std::string path);
    void addCaption(const std::string& nameId, const std::string& kindId);

    /// What is animated, so that the row does not move meanwhile.
    std::shared_ptr<LayoutGroup> _face;
};

} // namespace tarrowind
