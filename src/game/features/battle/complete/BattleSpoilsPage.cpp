/*
 * Lays out the won currencies and honour in a first column and the resources, if there are any, in
 * a second, and brings the pieces in one after another. The constructor works out the timing,
 * addColumn() makes a framed box, and makeRow() makes a currency line with a glowing icon. All
 * animations are scheduled with their delays during construction, so nothing has to drive the page
 * afterwards.
 */
#include "game/features/battle/complete/BattleSpoilsPage.h"

#include "engine/display/Image.h"
#include "engine/render/Filter.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "engine/ui/scrolling/List.h"
#include "game/features/battle/complete/BattleCompleteResourceRewardRenderer.h"
#include "game/model/rewards/BattleRewardData.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/AnimationClockController.h"

namespace tarrowind {

namespace {

// Ties a reward type to its icon and to the seconds its row waits before it appears.
struct CurrencyRow {
    proto::BattleRewardTypeTO type;
    const char* icon;
    double delay;
};

// The delay belongs to the type, not to the place in the list: gems won without coins still wait
// 0.4 seconds. The rows keep the order of the rewards, and a type that is missing here gets no
// row.
constexpr CurrencyRow CURRENCY_ROWS[] = {
    {proto::BattleRewardTypeTO::Coins, "coin", 0},
    {proto::BattleRewardTypeTO::Xp, "xp-symbol", 0.2},
    {proto::BattleRewardTypeTO::Gems, "gems", 0.4},
};
// Carries on the steps of 0.2, so that honour comes last.
constexpr double HONOUR_ROW_DELAY = 0.6;

} // namespace

BattleSpoilsPage::BattleSpoilsPage(const IRewardData& rewards, int honourPoints)
    : LayoutGroup(HorizontalLayout{.gap = 24})
{
    // Each currency reward holds the box back by 0.2 seconds: three of them give 0.6, and the
    // resource box follows 0.4 later, at 1.0.
    const double boxDelay = static_cast<double>(rewards.coinXpGemRewards().size()) * ROW_SECONDS;

    const auto currencies = make<LayoutGroup>(VerticalLayout{.verticalAlign = VerticalAlign::Middle});
    for (const auto& reward : rewards.coinXpGemRewards()) {
        for (const auto& row : CURRENCY_ROWS) {
            if (row.type == reward.rewardType)
                currencies->addChild(makeRow(row.icon, reward.amount, row.delay, true));
        }
    }
    // Honour gets its row even at 0 points. As the last row it needs no divider.
    currencies->addChild(makeRow("honourPointsBig", honourPoints, HONOUR_ROW_DELAY, false));
    setLayoutData(*addColumn(boxDelay)->addChild(currencies), fillParent());

    if (rewards.resourceRewards().empty())
        return;
    const auto resources = make<List<proto::BattleRewardTO>>();
    resources->setItemRendererType<BattleCompleteResourceRewardRenderer>();
    resources->setLayout(
        VerticalLayout{.horizontalAlign = HorizontalAlign::Justify, .verticalAlign = VerticalAlign::Middle});
    resources->setItems(rewards.resourceRewards());
    setLayoutData(*addColumn(boxDelay + 2 * ROW_SECONDS)->addChild(resources), fillParent());
}

std::shared_ptr<LayoutGroup> BattleSpoilsPage::addColumn(double boxDelay)
{
    constexpr int VISIBLE_ROWS = 4;

    auto column = addChild(make<LayoutGroup>(AnchorLayout{}));
    // Four rows of 88 make 352, which holds three currencies and honour. Resource rows are 88 high
    // as well, so four of them fill the other column.
    column->setSize(COLUMN_WIDTH, VISIBLE_ROWS * ROW_HEIGHT);

    const auto box = column->addChild(make<Scale9Image>(UITheme::boxBorderTextures()));
    // The negative inset lets the border reach 4 beyond the column on each side. Added before the
    // content, the box is drawn beneath it.
    setLayoutData(*box, fillParent(-4));
    box->setAlpha(0);
    AnimationClockController::animate(*box, 0.2, {.alpha = 1, .delay = boxDelay});
    return column;
}

std::shared_ptr<LayoutGroup> BattleSpoilsPage::makeRow(std::string_view iconName, int amount, double delay,
                                                       bool hasDivider)
{
    constexpr double SECONDS = 0.3;
    constexpr double TEXT_SLIDE = 40;

    auto row = make<LayoutGroup>();
    row->setSize(COLUMN_WIDTH, ROW_HEIGHT);

    const auto icon = row->addChild(LobbyAssets::manager().getImage(iconName));
    // The centred pivot makes the icon shrink and turn about its own middle.
    icon->alignPivot();
    icon->setPosition(92, ROW_HEIGHT / 2);
    icon->setScale(2);
    icon->setRotation(-0.5);
    icon->setAlpha(0);
    AnimationClockController::animate(*icon, SECONDS, {.scale = 0.75, .rotation = 0, .alpha = 1, .delay = delay});
    addGlow(*icon);

    if (hasDivider) {
        const auto divider = row->addChild(LobbyAssets::manager().getImage("divider"));
        divider->alignPivot();
        divider->setPosition(COLUMN_WIDTH / 2, ROW_HEIGHT);
        divider->setAlpha(0);
        // The line follows its own row by 0.2 seconds, just as the next currency in the table
        // begins.
        AnimationClockController::animate(*divider, SECONDS, {.alpha = 1, .delay = delay + 0.2});
    }

    const auto text = row->addChild(
        make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 32), "X" + std::to_string(amount)));
    text->setPosition(116, 25);
    text->setAlpha(0);
    // The amount waits until the icon has landed. With a delay of 0.4 it starts at 0.7 and is in
    // place at 1.0, having slid from 116 to 156.
    AnimationClockController::animate(*text, SECONDS,
                                      {.x = text->x() + TEXT_SLIDE, .alpha = 1, .delay = delay + SECONDS});
    return row;
}

void BattleSpoilsPage::addGlow(DisplayObject& icon)
{
    const auto glow = BlurFilter::createGlow(Tint::WHITE, 1, 2);
    icon.setFilter(glow);

    // From its first size it shrinks, and then swells and shrinks for good.
    mainScheduler().tween(icon, 1, {.properties = {{*glow, &BlurFilter::blur, &BlurFilter::setBlur, 1}}});
    // The delay equals the length of the first tween, so that the two do not change the blur at
    // the same time.
    mainScheduler().tween(icon, 1,
                          {.properties = {{*glow, &BlurFilter::blur, &BlurFilter::setBlur, 3}},
                           .delay = 1,
                           .repeatCount = TweenOptions::ENDLESS,
                           .reverse = true});
}

} // namespace tarrowind
