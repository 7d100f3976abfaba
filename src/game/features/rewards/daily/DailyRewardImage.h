#pragma once

#include "base/Callback.h"
#include "proto/Rewards.h"

#include <cstdint>
#include <memory>

namespace tarrowind {

class DisplayObject;

/// The colours of a coin and of a gem amount.
inline constexpr std::uint32_t DAILY_REWARD_GOLD = 0xF0D78E;
inline constexpr std::uint32_t DAILY_REWARD_PALE_BLUE = 0x9BD5D2;

/// How large a reward's picture is drawn: its height, or its width, is that many points.
struct RewardImageFit {
    double size = 0;
    bool byWidth = false;
};

struct RewardImageFits {
    RewardImageFit card, coins, gems, resource, tarot;
};

/// The picture of one daily reward, turning about its centre. Coins, gems and resources come from the lobby pack;
/// card pictures and tarot thumbnails load when asked for, and are fitted when they have. Null for another type.
/// `onLoaded` follows a loaded picture.
std::shared_ptr<DisplayObject> makeDailyRewardImage(const proto::DailyRewardDataTO& reward, const RewardImageFits& fits,
                                                    Callback<> onLoaded = {});

/// "X" and the amount.
std::string dailyRewardAmountText(int amount);

} // namespace tarrowind
