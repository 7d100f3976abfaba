/*
 * Builds the picture of a single reward in front of turning rays. The container chooses an item
 * class by the reward's type and creates rays and item when it initializes, but adds them as
 * children only once it is on the stage. Each item keeps its own copy of the reward and builds its
 * labels and images from that copy in initialize(). A type that is not known leaves the glow
 * without an item.
 */
#include "game/features/leaderboards/rewards/LeaderBoardPopUpRewardContainer.h"

#include "engine/render/Filter.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/core/Debug.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/controls/LightRays.h"
#include "game/ui/controls/cards/RarityContainer.h"
#include "game/ui/tiles/UICharacterIcon.h"
#include "game/utils/StringUtils.h"
#include "proto/Cards.h"

namespace tarrowind {

namespace {

// Shared by the currency and resource items; the card item sets no width.
constexpr double ITEM_WIDTH = 120;
// Resource items rely on this height: the amount starts at 110 and ends at 146, which leaves 9
// before the name at 155.
constexpr double PLATE_HEIGHT = 36;

/// The amount, or the name, on the brown plate.
std::shared_ptr<Label> plate(FontDescription font, std::uint32_t colour, std::string text)
{
    auto label = make<Label>(TextRenderUtils::createCenteredRenderer(std::move(font), 28, colour), std::move(text));
    label->setBackgroundSkin(LobbyAssets::manager().getScale9Image("scrollTitleBG", 10, 10, 35, 35));
    label->setPadding(6);
    label->setHeight(PLATE_HEIGHT);
    // The height is fixed, so the text has to stay on one line; a wrapped second line would not
    // fit on the plate.
    label->setWordWrap(false);
    return label;
}

std::string amountText(const proto::LeaderboardRewardTO& reward)
{
    // An amount of 250 reads "X250"; a missing one reads "X0".
    return StringUtils::format("X{0}", reward.amount.value_or(0));
}

} // namespace

LeaderBoardRewardItemBase::LeaderBoardRewardItemBase(proto::LeaderboardRewardTO reward)
    : LayoutGroup(AnchorLayout{}), _reward(std::move(reward))
{
    // Items only display, so touches are not meant for them or their children.
    setTouchable(false);
}

void LeaderBoardCurrencyReward::initialize()
{
    LeaderBoardRewardItemBase::initialize();
    setWidth(ITEM_WIDTH);
    // Whatever is not coins is drawn as the pouch. That suits gems, the only other type
    // getRewardItem() sends here, so a further currency would need its own case.
    const bool isCoins = slotData().rewardType == proto::LeaderboardRewardsType::LeaderboardReward_Coins;
    const auto icon = addChild(LobbyAssets::manager().getImage(isCoins ? "coin" : "leaderboard_pouch"));
    icon->setScale(isCoins ? 0.9 : 1);
    setLayoutData(*icon, AnchorLayoutData{.top = 0, .horizontalCenter = 0});
    const auto amount =
        addChild(plate(FontHelper::ROBOTO_BOLD_DESC(), isCoins ? 0xFFBB33 : 0x02F6CA, amountText(slotData())));
    amount->setName("amount");
    setLayoutData(*amount, AnchorLayoutData{.top = 110, .horizontalCenter = 0});
}

void LeaderBoardResourceReward::initialize()
{
    LeaderBoardRewardItemBase::initialize();
    setWidth(ITEM_WIDTH);
    // The same id names both the icon, with "_resource" appended, and the localized text on the
    // lower plate. For an id "wood" these are the image "wood_resource" and the text "wood".
    const std::string id = slotData().rewardId.value_or("");
    const auto icon = addChild(LobbyAssets::manager().getImage(id + "_resource"));
    setLayoutData(*icon, AnchorLayoutData{.top = 0, .left = 0});
    const auto amount = addChild(plate(FontHelper::ROBOTO_BOLD_DESC(), 0xFFFFFF, amountText(slotData())));
    amount->setName("amount");
    setLayoutData(*amount, AnchorLayoutData{.top = 110, .horizontalCenter = 0});
    const auto name = addChild(plate(FontHelper::FRONTENAC_BOLD_DESC(), 0xFFFFFF, Localization::getText(id)));
    name->setName("resourceName");
    name->setFilter(BlurFilter::createDropShadow(2));
    setLayoutData(*name, AnchorLayoutData{.top = 155, .horizontalCenter = 0});
    setIncludeInLayout(*name, false);
}

void LeaderBoardCharacterReward::initialize()
{
    LeaderBoardRewardItemBase::initialize();
    // Replaces the anchor layout from the base constructor: picture, stars and name stack in the
    // order they are added, 3 apart, and need no layout data.
    setLayout(VerticalLayout{.gap = 3, .horizontalAlign = HorizontalAlign::Center});
    const proto::CardTemplateTO& card = GameContent::instance().getCard(slotData().rewardId.value_or(""));
    // Both branches draw the same graphicId. The small form is an icon without its background, the
    // large one is loaded from the card's image path.
    if (_smallPortrait) {
        const auto portrait = addChild(make<UICharacterIcon>());
        portrait->setShowBackgroundImage(false);
        portrait->setIcon(card.graphicId);
    } else {
        addChild(make<CustomImageLoader>(DynamicAssets::getCardImagePath(card.graphicId)));
    }
    const auto stars = addChild(make<RarityContainer>("starBig"));
    stars->setFromCardTemplateTO(card);
    const auto name =
        addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 28),
                             StringUtils::getMultilineString(Localization::getText(card.name))));
    name->setName("cardName");
    // Unlike the plates, the card name has no fixed height and may run over several lines.
    name->setWordWrap(true);
    name->setFilter(BlurFilter::createDropShadow(2));
}

LeaderBoardPopUpRewardContainer::LeaderBoardPopUpRewardContainer(proto::LeaderboardRewardTO reward,
                                                                 double lightRaysScale, bool smallPortrait)
    : SpriteBase(false, 0, 0), _reward(std::move(reward)), _lightRaysScale(lightRaysScale),
      _smallPortrait(smallPortrait)
{
}

std::shared_ptr<LeaderBoardRewardItemBase>
LeaderBoardPopUpRewardContainer::getRewardItem(const proto::LeaderboardRewardTO& reward, bool smallPortrait)
{
    using enum proto::LeaderboardRewardsType;
    // A missing type counts as the enum's zero value. Only cards look at smallPortrait; the other
    // kinds ignore it.
    switch (reward.rewardType.value_or(static_cast<proto::LeaderboardRewardsType>(0))) {
    case LeaderboardReward_Resource: return make<LeaderBoardResourceReward>(reward);
    case LeaderboardReward_Coins:
    case LeaderboardReward_Gems: return make<LeaderBoardCurrencyReward>(reward);
    case LeaderboardReward_Card: return make<LeaderBoardCharacterReward>(reward, smallPortrait);
    }
    // Reached by any type without a case. Callers have to test the result, as onInitialize() and
    // onAddedToStage() do.
    Debug::logError("LeaderBoard Reward: Unknown resource type! " + reward.rewardId.value_or(""));
    return nullptr;
}

void LeaderBoardPopUpRewardContainer::onInitialize()
{
    setLayout(AnchorLayout{});
    _lightRays = make<LightRays>();
    _lightRays->setScale(_lightRaysScale);
    _lightRays->play();
    _item = getRewardItem(_reward, _smallPortrait);
    const bool isCard = _reward.rewardType == proto::LeaderboardRewardsType::LeaderboardReward_Card;
    // The glow sits above the middle, by 50 for a card and 20 for the rest, because the item's
    // text lies below its picture.
    setLayoutData(*_lightRays, centerInParent(0, isCard ? -50 : -20));
    // The item is null for an unknown type, and the rays are then shown alone.
    if (_item)
        setLayoutData(*_item, centerInParent());
}

// Relies on onInitialize() having run, since the rays and the item are created there.
void LeaderBoardPopUpRewardContainer::onAddedToStage()
{
    SpriteBase::onAddedToStage();
    // The glow first, so that the item is drawn in front of it.
    addChild(_lightRays);
    if (_item)
        addChild(_item);
}

} // namespace tarrowind
