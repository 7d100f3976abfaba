#pragma once

#include "game/features/leaderboards/LeaderBoardData.h"
#include "game/ui/SpriteBase.h"

#include <span>

namespace tarrowind {

class HonourPoints;
class Image;
class Label;

/// Where the signed-in player stands this month: the rank reached and one of three panels of what comes next.
class LeaderBoardInfoScreen : public SpriteBase {
public:
    LeaderBoardInfoScreen();

    void setData(const LeaderBoardPeriodData& period);

    /// The honour of a period: the player's, or 0 without one.
    static int honourOf(const LeaderBoardPeriodData& period);
    /// The current UTC month, from 1.
    static int currentMonth();

protected:
    void onInitialize() override;

private:
    std::shared_ptr<Image> _rankBanner;
    std::shared_ptr<Label> _rankLabel;
    std::shared_ptr<Label> _playerNameLabel;
    std::shared_ptr<Image> _honourImage;
    std::shared_ptr<Label> _playerHonourLabel;
    std::shared_ptr<LayoutGroup> _detailsContainer;
};

/// A row of reward tiles, emptied before it is filled.
void fillRewardRow(LayoutGroup& row, std::span<const proto::LeaderboardRewardTO> rewards);

/// A band without rewards: the honour still needed and the first band that pays.
class LeaderBoardInfoLowRank : public SpriteBase {
public:
    LeaderBoardInfoLowRank();
    void setData(const LeaderBoardPeriodData& period);

protected:
    void onInitialize() override;

private:
    std::shared_ptr<Label> _nextRankLabel;
    std::shared_ptr<Label> _nextRewardsLabel;
    std::shared_ptr<HonourPoints> _honourPoints;
    std::shared_ptr<LayoutGroup> _rewardHolder;
};

/// A band with rewards below the legend: what it wins, and what the next paying band wins.
class LeaderBoardInfoMedRank : public SpriteBase {
public:
    LeaderBoardInfoMedRank();
    void setData(const LeaderBoardPeriodData& period);

protected:
    void onInitialize() override;

private:
    std::shared_ptr<Label> _nextRankLabel;
    std::shared_ptr<Label> _nextRewardsLabel;
    std::shared_ptr<HonourPoints> _honourPoints;
    std::shared_ptr<LayoutGroup> _currRewardHolder;
    std::shared_ptr<LayoutGroup> _nextRewardHolder;
};

/// The legend band: whether the player is among the first hundred, and the legend's rewards.
class LeaderBoardInfoLegendRank : public SpriteBase {
public:
    LeaderBoardInfoLegendRank();
    void setData(const LeaderBoardPeriodData& period);

protected:
    void onInitialize() override;

private:
    std::shared_ptr<Label> _victoryLabel;
    std::shared_ptr<LayoutGroup> _currRewardHolder;
};

} // namespace tarrowind
