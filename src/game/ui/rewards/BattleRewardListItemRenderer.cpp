/*
 * Builds the controls of a reward row once and refills them whenever the row is given an item. The
 * data step replaces the icon, rewrites the texts and chooses between the progress bar and the
 * completed picture, which share one place and are never visible together. The layout step only
 * fits those two to the width of the row. Guarantee progress comes from the signed-in player's
 * record for the location that was passed to the constructor.
 */
#include "game/ui/rewards/BattleRewardListItemRenderer.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/ProgressBar.h"
#include "engine/ui/layout/LayoutData.h"
#include "engine/ui/scrolling/ListBase.h"
#include "game/core/Debug.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/AmountBadge.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/layout/MaskedFill.h"
#include "game/ui/tiles/UICharacterIcon.h"
#include "game/utils/StringUtils.h"
#include "proto/Cards.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

namespace {

// {0} and {1} receive the regular and bold Roboto names. The class names must match those given to
// generateClassSpanStrings in commitData, or the spans find no rule.
constexpr char REWARD_ROW_STYLE[] = R"(
    .normal { font-family: {0}; color: #c4cfdc; font-size: 16 }
    .bold { font-family: {1}; color: #f0d78e; font-size: 20 }
    .number { font-family: {1}; color: #ffffff; font-size: 16 })";

// Hands back the same object with its concrete type, so that makeIcon can scale and return in one
// expression.
template <class T>
std::shared_ptr<T> scaledTo(double scale, std::shared_ptr<T> icon)
{
    icon->setScale(scale);
    return icon;
}

} // namespace

void BattleRewardListItemRenderer::initialize()
{
    setLayout(AnchorLayout{});
    setHeight(HEIGHT);
    const auto style = TextRenderUtils::createHtmlRenderer(
        StringUtils::format(REWARD_ROW_STYLE, FontHelper::ROBOTO(), FontHelper::ROBOTO_BOLD()));

    _iconHolder = addChild(make<LayoutGroup>(AnchorLayout{}));
    _iconHolder->setSize(HEIGHT, HEIGHT);
    _amount = addChild(make<AmountBadge>(style));
    _amount->setPosition(52, 60);

    _chance = addChild(make<Label>(style));
    _chance->setWordWrap(true);
    // Anchoring both sides ties the label's width to the row, which is what makes the text wrap in
    // a narrow column.
    setLayoutData(*_chance, AnchorLayoutData{.right = RIGHT_MARGIN, .left = TEXT_LEFT, .verticalCenter = -4});

    addGuaranteeBar();
    _divider = addChild(LobbyAssets::manager().getImage("divider-2"));
    setLayoutData(*_divider, AnchorLayoutData{.right = 10, .bottom = 0, .left = 10});
}

void BattleRewardListItemRenderer::addGuaranteeBar()
{
    const auto& assets = LobbyAssets::manager();
    const auto fill = make<MaskedFill>();
    fill->setFillImage(assets.getImage("chanceBarCompleteFiller"));
    fill->setMask({});

    _guaranteeBar = addChild(make<ProgressBar>());
    _guaranteeBar->setBackgroundSkin(assets.getImage("chanceBarBG"));
    _guaranteeBar->setFillSkin(fill);

    _guaranteeComplete = addChild(assets.getImage("chanceBarComplete"));
    _guaranteeComplete->setName("guaranteeComplete");

    // Both get the same anchors, so the completed picture appears exactly where the bar was.
    const AnchorLayoutData place{.bottom = 10, .left = TEXT_LEFT};
    setLayoutData(*_guaranteeBar, place);
    setLayoutData(*_guaranteeComplete, place);
}

// A narrow column, such as a timed location's, shortens the bar, which would otherwise reach into the next one.
void BattleRewardListItemRenderer::preLayout()
{
    // A NaN width must not go further: std::max(0.0, NaN) gives 0.0, and both pictures would
    // shrink to nothing.
    if (std::isnan(width()))
        return;
    // A row 240 wide leaves 240 - 104 - 12 = 124 for the bar; one 300 wide leaves 184, so the bar
    // keeps its full 160. Below 116 the room is held at 0 rather than turning negative.
    const double room = std::max(0.0, width() - TEXT_LEFT - RIGHT_MARGIN);
    _guaranteeBar->setWidth(std::min(GUARANTEE_BAR_WIDTH, room));
    _guaranteeComplete->setWidth(std::min(GUARANTEE_BAR_WIDTH, room));
}

void BattleRewardListItemRenderer::commitData()
{
    // The row may have shown another item before, whose icon would otherwise stay beneath the new
    // one.
    _iconHolder->removeChildren(true);
    setLayoutData(*_iconHolder->addChild(makeIcon()), centerInParent());

    // A single piece goes without a badge. The text is still written, so it is right whenever the
    // badge shows.
    _amount->setVisible(data().maxAmount > 1);
    _amount->setText(
        StringUtils::format(Localization::getText("battleRewardListItemRewardAmountText"),
                            StringUtils::generateClassSpanStrings({"normal", "number"}, {data().maxAmount})));
    showGuarantee();

    const auto chance = Localization::getText(data().rewardData.chanceTextId);
    _chance->setText(StringUtils::format(Localization::getText("battleRewardDropChanceText"),
                                         StringUtils::generateClassSpanStrings({"normal", "bold"}, {chance})));
    // The divider separates neighbours, so the last row has none: with five items, rows 0 to 3
    // show it. A row without an owner hides it too.
    _divider->setVisible(owner() && index() < owner()->itemCount() - 1);
}

std::shared_ptr<DisplayObject> BattleRewardListItemRenderer::makeIcon() const
{
    constexpr double ICON_SCALE = 0.7;
    constexpr double PORTRAIT_SCALE = 0.6;

    const auto& assets = LobbyAssets::manager();
    const auto type = data().rewardData.rewardType;
    const std::string id = data().rewardData.rewardId.value_or("");
    switch (type) {
    case proto::ChanceRewardTypeTO::TypeResource: return scaledTo(ICON_SCALE, assets.getImage(id + "_resource"));
    case proto::ChanceRewardTypeTO::TypeGems: return scaledTo(ICON_SCALE, assets.getImage("gems"));
    case proto::ChanceRewardTypeTO::TypeTarot:
        return scaledTo(ICON_SCALE, make<CustomImageLoader>(DynamicAssets::getTarotCardThumbnailImagePath(id)));
    case proto::ChanceRewardTypeTO::TypeCard: {
        const auto portrait = make<UICharacterIcon>();
        portrait->setShowBackgroundImage(false);
        portrait->setIcon(GameContent::instance().getCard(id).graphicId);
        return scaledTo(PORTRAIT_SCALE, portrait);
    }
    }
    // rewardRowsFor drops types that have no case here, so its rows do not get this far. The
    // fallback picture still gives commitData an icon to add for a row from elsewhere.
    Debug::logError("Battle Reward: Unknown resource type! " + std::to_string(static_cast<int>(type)));
    return scaledTo(ICON_SCALE, assets.getImage("ankh_resource"));
}

// The bar shows while the guarantee is under way and the completed picture once it is reached.
// With 10 needed, a progress of 4 fills the bar to 4 of 10, while 12 is capped to 10 and switches
// to the completed picture.
void BattleRewardListItemRenderer::showGuarantee()
{
    const auto& reward = data().rewardData;
    const auto* const record =
        signedInPlayer().getBattleRewardGuaranteeChanceProgressData(_locationId, reward.rewardId.value_or(""));
    // A missing record counts as no wins, and a negative progress is raised to 0.
    const int wins = record ? std::max(0, record->progress) : 0;
    const int needed = reward.guaranteeChance.value_or(0);

    _guaranteeBar->setMaximum(needed);
    _guaranteeBar->setValue(std::min(wins, needed));
    // The test is for the presence of a guarantee, not its size. Without one, needed is 0 and wins
    // >= needed would hold, so the completed picture relies on this test to stay hidden.
    _guaranteeBar->setVisible(reward.guaranteeChance && wins < needed);
    _guaranteeComplete->setVisible(reward.guaranteeChance && wins >= needed);
}

} // namespace tarrowind
