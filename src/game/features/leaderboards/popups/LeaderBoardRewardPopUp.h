#pragma once

#include "game/ui/popups/PopupBase.h"
#include "proto/Leaderboards.h"

namespace tarrowind {

/// A band's prize, with the scroll that tells when the period ends.
class LeaderBoardRewardPopUp : public PopupBase {
public:
    /// The band counts from 0.
    LeaderBoardRewardPopUp(proto::LeaderboardRewardTO reward, int prizePosition, int period);

protected:
    void onInitialize() override;

private:
    proto::LeaderboardRewardTO _reward;
    int _prizePosition;
    int _period;
};

} // namespace tarrowind
