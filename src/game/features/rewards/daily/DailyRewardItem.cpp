/*
 * Shows one reward as a picture with light rays, a text label and a doubling badge.
 * setRewardData() builds all the parts at once but transparent, and the other methods then reveal
 * or move them with tweens on the main scheduler. animate() brings in picture, name and light;
 * stopLightRayAnimation(), hideLabel() and showDoubleUp() change what stands there. Each of these
 * asks isEmpty() first and does nothing for an empty item.
 */
#include "game/features/rewards/daily/DailyRewardItem.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Label.h"
#include "game/features/rewards/daily/DailyRewardImage.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/LightRays.h"

namespace tarrowind {

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;
// The text boxes start 30 below the item's lower edge. hideLabel() lifts them by LABEL_RISE, so
// their tops end at SIZE - 20, inside the item.
constexpr double LABEL_TOP = DailyRewardItem::SIZE + 30;
constexpr double LABEL_RISE = 50;

// Coins and gems need no name: their coloured amount is the whole label, so they get one text box
// where other rewards get two.
bool isCurrency(const proto::DailyRewardDataTO& reward)
{
    return reward.type == proto::DailyRewardsType::DailyReward_Coins ||
           reward.type == proto::DailyRewardsType::DailyReward_Gems;
}

/// A text id's text on one line: line breaks, backspaces and runs of blanks become single blanks.
std::string oneLine(const std::string& text)
{
    std::string line;
    for (const char c : text) {
        // A blank is written only after a non-blank, which drops leading ones and shortens runs: "
        // Dark \r\n Moon " becomes "Dark Moon ", and the loop at the end removes the last blank.
        const bool blank = c == '\n' || c == '\r' || c == '\b' || c == ' ' || c == '\t';
        if (!blank)
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

} // namespace

DailyRewardItem::DailyRewardItem() : SpriteBase(false, SIZE, SIZE)
{
    // The item scales and turns about its middle, while its children are still placed from its top
    // left corner, where SIZE / 2 is the centre.
    setPivot(SIZE / 2, SIZE / 2);
}

// A currency gives its amount alone, such as "X50". A card's name is found through its content
// entry; for the other types the reward's id is itself the text id.
std::string DailyRewardItem::nameText(const proto::DailyRewardDataTO& reward)
{
    const auto amount = dailyRewardAmountText(reward.amount);
    if (isCurrency(reward))
        return amount;
    const std::string id = reward.rewardId.value_or("");
    if (reward.type == proto::DailyRewardsType::DailyReward_Card)
        return Localization::getText(GameContent::instance().getCard(id).name) + " " + amount;
    return oneLine(Localization::getText(id)) + " " + amount;
}

std::shared_ptr<LayoutGroup> DailyRewardItem::addLabelBox(const std::string& text, std::uint32_t colour,
                                                          bool onMultiplier)
{
    const auto box = addChild(make<LayoutGroup>(AnchorLayout{}));
    box->setBackgroundSkin(onMultiplier
                               ? DailyRewardAssets::manager().getScale9Image("multiplierContainer", 10, 10, 20, 20)
                               : LobbyAssets::manager().getScale9Image("darkContainer", 5, 5, 16, 16));
    const auto label = box->addChild(
        make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 22, colour), text));
    // The label must have measured its text before the box takes its size from it: 80 by 26 gives
    // a box of 90 by 31.
    label->validate();
    box->setSize(label->width() + 10, label->height() + 5);
    setLayoutData(*label, centerInParent());
    // A box wider than the item gets a negative x and stands out equally on both sides.
    box->setPosition((SIZE - box->width()) / 2, LABEL_TOP);
    box->setAlpha(0);
    box->setTouchable(false);
    return box;
}

// Call it once for an item, since it adds children and removes none.
void DailyRewardItem::setRewardData(const proto::DailyRewardDataTO& reward)
{
    _reward = reward;
    setName("rewardItem");

    _rays = addChild(make<LightRays>());
    _rays->setPivot(_rays->width() / 2, _rays->height() / 2);
    _rays->setScale(0.5);
    _rays->setPosition(SIZE / 2, SIZE / 2);
    _rays->setAlpha(0);

    _doubleUp = addChild(DailyRewardAssets::manager().getImage("x2"));
    _doubleUp->alignPivot();
    _doubleUp->setScale(2);
    _doubleUp->setPosition(SIZE / 2, SIZE);
    _doubleUp->setAlpha(0);
    _doubleUp->setName("doubleUp");

    // The picture has a container of its own, so animate() can scale it without disturbing the
    // image's fitted scale. For a type without a picture the container stays empty and the tweens
    // still have their target.
    _picture = addChild(make<Container>());
    _picture->setPosition(SIZE / 2, SIZE / 2);
    _picture->setAlpha(0);
    const RewardImageFits fits{.card = {.size = SIZE * 0.75},
                               .coins = {.size = SIZE * 0.75},
                               .gems = {.size = SIZE * 0.75},
                               .resource = {.size = SIZE * 0.85},
                               .tarot = {.size = SIZE * 0.85}};
    if (const auto image = makeDailyRewardImage(reward, fits))
        _picture->addChild(image);

    const auto amount = dailyRewardAmountText(reward.amount);
    if (isCurrency(reward)) {
        const auto colour =
            reward.type == proto::DailyRewardsType::DailyReward_Coins ? DAILY_REWARD_GOLD : DAILY_REWARD_PALE_BLUE;
        _nameBox = addLabelBox(amount, colour, true);
    } else {
        _amountBox = addLabelBox(amount, WHITE, true);
        _nameBox = addLabelBox(nameText(reward), WHITE, false);
    }
    _nameBox->setName("rewardName");
    if (_amountBox)
        _amountBox->setName("rewardAmount");
    // The picture is drawn above the badge and the light.
    setChildIndex(*_picture, numChildren() - 1);
    setChildIndex(*_doubleUp, numChildren() - 1);
}

// The picture shrinks from double size while it fades in over half a second. The name fades in
// during the second half of that, and the light follows once the picture has settled. A separate
// amount box stays hidden until hideLabel().
void DailyRewardItem::animate()
{
    if (isEmpty())
        return;
    _picture->setScale(2);
    mainScheduler().tween(*_picture, 0.5, {.scale = 1, .alpha = 1});
    mainScheduler().tween(*_nameBox, 0.25, {.alpha = 1, .delay = 0.25});
    _rays->play();
    mainScheduler().tween(*_rays, 0.25, {.alpha = 1, .delay = 0.5});
}

void DailyRewardItem::stopLightRayAnimation()
{
    if (isEmpty())
        return;
    // The fade-in may still be waiting out its delay; left in place, it could bring the light back
    // after this fade-out.
    mainScheduler().removeTweens(*_rays);
    mainScheduler().tween(*_rays, 0.25, {.alpha = 0, .onComplete = {*_rays, [rays = _rays.get()] { rays->stop(); }}});
}

// A currency's only box rises and stays visible, since it holds the amount. Otherwise both boxes
// rise together from the same height while the amount fades in over the name. The move starts from
// the present position, so a second call would lift them further.
void DailyRewardItem::hideLabel()
{
    if (isEmpty())
        return;
    auto& scheduler = mainScheduler();
    if (!_amountBox) {
        scheduler.tween(*_nameBox, 0.25, {.y = _nameBox->y() - LABEL_RISE});
        return;
    }
    scheduler.tween(*_amountBox, 0.25, {.y = _amountBox->y() - LABEL_RISE, .alpha = 1});
    scheduler.tween(*_nameBox, 0.25, {.y = _nameBox->y() - LABEL_RISE, .alpha = 0});
}

// Only the badge appears; the amount text keeps the number it was built with.
void DailyRewardItem::showDoubleUp()
{
    if (isEmpty())
        return;
    mainScheduler().tween(*_doubleUp, 0.15, {.alpha = 1});
}

} // namespace tarrowind
