#pragma once

#include "engine/ui/scrolling/ItemRenderer.h"
#include "game/features/rewards/daily/DailyRewardEvents.h"

namespace tarrowind {

class ColorMatrixFilter;
class Image;
class Label;
class NextDayRewardTimer;
class Scale9Image;
class Tween;

/// A day of the calendar: its rewards and its number; a banner once claimed, a flashing border on today's, a
/// countdown on the next one. Every day but today's is greyed.
class DayRewardItemRenderer : public ItemRenderer<DailyRewardCalendarData> {
protected:
    void initialize() override;
    void commitData() override;
    void onTap() override;
    void onArrival() override;
    void onDispose() override;

private:
    void reset();
    void addRewards(const proto::DailyRewardsTO& day);
    void refreshFilter();
    void placePictures();

    enum class Place { Middle, Left, Right, Top };

    std::shared_ptr<Container> _rewardContainer;
    std::shared_ptr<Scale9Image> _selectionBorder;
    std::shared_ptr<Image> _claimedBanner;
    std::shared_ptr<Label> _dayLabel;
    std::shared_ptr<NextDayRewardTimer> _countdown;
    std::shared_ptr<ColorMatrixFilter> _greyscale;
    std::shared_ptr<Tween> _flash;
    std::vector<std::pair<std::shared_ptr<DisplayObject>, Place>> _pictures;
    double _tileWidth = 0;
    double _tileHeight = 0;
};

} // namespace tarrowind
