#pragma once

#include "engine/ui/LayoutGroup.h"
#include "game/ui/SpriteBase.h"
#include "proto/Leaderboards.h"

namespace tarrowind {

class LightRays;

/// What a reward tile shows in front of its glow; each kind builds its children once.
class LeaderBoardRewardItemBase : public LayoutGroup {
public:
    explicit LeaderBoardRewardItemBase(proto::LeaderboardRewardTO reward);

    const proto::LeaderboardRewardTO& slotData() const { return _reward; }

private:
    proto::LeaderboardRewardTO _reward;
};

/// Coins or gems: the icon over its amount.
class LeaderBoardCurrencyReward : public LeaderBoardRewardItemBase {
public:
    using LeaderBoardRewardItemBase::LeaderBoardRewardItemBase;

protected:
    void initialize() override;
};

/// A resource: its icon, its amount and its name.
class LeaderBoardResourceReward : public LeaderBoardRewardItemBase {
public:
    using LeaderBoardRewardItemBase::LeaderBoardRewardItemBase;

protected:
    void initialize() override;
};

/// A card: its picture, or its round portrait, over its stars and name.
class LeaderBoardCharacterReward : public LeaderBoardRewardItemBase {
public:
    LeaderBoardCharacterReward(proto::LeaderboardRewardTO reward, bool smallPortrait)
        : LeaderBoardRewardItemBase(std::move(reward)), _smallPortrait(smallPortrait)
    {
    }

protected:
    void initialize() override;

private:
    bool _smallPortrait;
};

/// One leaderboard reward over a turning glow.
class LeaderBoardPopUpRewardContainer : public SpriteBase {
public:
    explicit LeaderBoardPopUpRewardContainer(proto::LeaderboardRewardTO reward, double lightRaysScale = 0.8,
                                             bool smallPortrait = false);

    /// Null, and reported, for a kind that is not known.
    static std::shared_ptr<LeaderBoardRewardItemBase> getRewardItem(const proto::LeaderboardRewardTO& reward,
                                                                    bool smallPortrait = false);

    const std::shared_ptr<LeaderBoardRewardItemBase>& item() const { return _item; }

protected:
    void onInitialize() override;
    void onAddedToStage() override;

private:
    proto::LeaderboardRewardTO _reward;
    double _lightRaysScale;
    bool _smallPortrait;
    std::shared_ptr<LightRays> _lightRays;
    std::shared_ptr<LeaderBoardRewardItemBase> _item;
};

} // namespace tarrowind
