/*
 * Makes the picture of one reward and fits it to the size that the caller gives for its type.
 * Images from the lobby pack are fitted before they are returned. Card and tarot pictures come
 * back as loaders that are fitted on completion, so their size is not final until then.
 */
#include "game/features/rewards/daily/DailyRewardImage.h"

#include "engine/display/Image.h"
#include "game/model/content/GameContent.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CustomImageLoader.h"

namespace tarrowind {

namespace {

void fit(DisplayObject& picture, RewardImageFit how)
{
    // Back to full size before measuring, so that an earlier fit does not count. A picture of 200
    // by 100 with size 50 gets its pivot at 100, 50 and a scale of 0.25 by width or 0.5 by height.
    picture.setScale(1);
    const double width = picture.width();
    const double height = picture.height();
    const double extent = how.byWidth ? width : height;
    // An empty picture stays unfitted, which also avoids a division by zero.
    if (width <= 0 || height <= 0 || extent <= 0)
        return;
    picture.setPivot(width / 2, height / 2);
    picture.setScale(how.size / extent);
}

} // namespace

std::shared_ptr<DisplayObject> makeDailyRewardImage(const proto::DailyRewardDataTO& reward, const RewardImageFits& fits,
                                                    Callback<> onLoaded)
{
    using enum proto::DailyRewardsType;
    const auto& lobby = LobbyAssets::manager();
    const std::string id = reward.rewardId.value_or("");
    const auto still = [](std::shared_ptr<DisplayObject> picture, RewardImageFit how) {
        fit(*picture, how);
        picture->setTouchable(false);
        return picture;
    };
    const auto loaded = [&onLoaded](const std::string& path, RewardImageFit how) {
        auto loader = make<CustomImageLoader>(path);
        loader->setTouchable(false);
        // The handler runs after this function has returned, so it copies onLoaded. It holds the
        // loader as a plain pointer, since a shared one kept in the loader's own signal would keep
        // the loader alive for ever.
        loader->complete.add(*loader, [picture = loader.get(), how, onLoaded] {
            picture->validate();
            fit(*picture, how);
            if (onLoaded)
                onLoaded();
        });
        return std::shared_ptr<DisplayObject>(loader);
    };
    switch (reward.type) {
    case DailyReward_Coins: return still(lobby.getImage("coin"), fits.coins);
    case DailyReward_Gems: return still(lobby.getImage("gems"), fits.gems);
    case DailyReward_Resource: return still(lobby.getImage(id + "_resource"), fits.resource);
    case DailyReward_Card:
        return loaded(DynamicAssets::getCardImagePath(GameContent::instance().getCard(id).graphicId), fits.card);
    case DailyReward_Tarot: return loaded(DynamicAssets::getTarotCardThumbnailImagePath(id), fits.tarot);
    }
    return nullptr;
}

std::string dailyRewardAmountText(int amount)
{
    return "X" + std::to_string(amount);
}

} // namespace tarrowind
