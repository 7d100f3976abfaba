/*
 * Builds the player's status panel and the currency row, then fills them from the signed-in
 * player. `onInitialize()` makes the controls first and calls `refresh()` last, because the update
 * methods write straight into those controls. Level, coins and gems change only when a caller asks
 * for it. Stamina also renews itself: while the store isn't full, a timer calls
 * `updateEnergyInfo()` at each tick, and that method decides whether the countdown goes on.
 */
#include "game/shell/navbar/InfoBanner.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/TimeUtil.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/shell/menu/MenuSwitch.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/ProgressBarPlus.h"
#include "game/ui/controls/currency/CurrencyDisplay.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/DeviceHelper.h"
#include "game/utils/StringUtils.h"
#include "proto/Tuning.h"

namespace tarrowind {

InfoBanner::InfoBanner()
{
    setAlpha(0);
    setLayout(AnchorLayout{});
    _countdown.tick.add(*this, &InfoBanner::updateEnergyInfo);
}

void InfoBanner::onInitialize()
{
    // Both add methods must run before `refresh()`, which uses the labels, bars and currency
    // displays that they create.
    addStatusPanel();
    addCurrencies();
    refresh();
}

void InfoBanner::onCreationComplete()
{
    if (DeviceHelper::isTablet()) {
        // The same amount that the navigation bars pass as 1 - TABLET_SCALE, so the banner and the
        // bars shrink alike.
        scaleAllElements(0.25);
        invalidate();
    }
}

void InfoBanner::addStatusPanel()
{
    const auto& lobby = LobbyAssets::manager();
    const auto panel = addChild(make<LayoutGroup>(AnchorLayout{}));
    const auto background = lobby.getImage("player-stats");
    // The panel takes the size of its artwork, and the fixed positions below are measured inside
    // that picture. A picture with other proportions needs new positions.
    panel->setSize(background->width(), background->height());
    panel->setBackgroundSkin(background);
    panel->setTouchable(false);
    setLayoutData(*panel, AnchorLayoutData{.top = MARGIN, .left = MARGIN});

    _levelLabel = panel->addChild(make<Label>(UITheme::levelMultiLineTextRenderer));
    _levelLabel->setSize(105, 100);
    _levelLabel->setVerticalAlign(VerticalAlign::Middle);
    setLayoutData(*_levelLabel, AnchorLayoutData{.left = 0, .verticalCenter = 0});

    _nameLabel = panel->addChild(make<Label>(UITheme::bmFrontenacEighteenWhiteLeftTextRenderer));
    _nameLabel->setPosition(COLUMN_LEFT, 13);
    panel->addChild(lobby.getImage("horizontal-divider-line"))->setPosition(COLUMN_LEFT, 37);

    _xpBar = addBar(*panel, 47, 0xCA90C0, UITheme::bmRobotoFifteenPinkLeftTextRenderer, "EXP");
    _staminaBar = addBar(*panel, 66, 0x6CA3D7, UITheme::bmRobotoFifteenBlueLeftTextRenderer, "STAMINA");

    // The stamina figures and the countdown share this row below the bars. The countdown starts at
    // 114 + 110 + 4 = 228, just past the bars' right end.
    constexpr double LAST_ROW = 80;
    _staminaLabel = panel->addChild(make<Label>(UITheme::bmRobotoFifteenBlueLeftTextRenderer));
    _staminaLabel->setPosition(COLUMN_LEFT, LAST_ROW);
    _countdownLabel = panel->addChild(make<Label>(UITheme::bmRobotoFifteenBlueLeftTextRenderer, "00:00"));
    _countdownLabel->setName("staminaCountdown");
    _countdownLabel->setPosition(COLUMN_LEFT + BAR_SIZE.width + 4, LAST_ROW);
}

std::shared_ptr<ProgressBarPlus> InfoBanner::addBar(LayoutGroup& panel, double top, std::uint32_t color,
                                                    TextRendererFactory captionFont, std::string caption)
{
    // Background and fill have the same full size, so a value of 1 covers the black strip
    // completely.
    auto bar = panel.addChild(make<ProgressBarPlus>());
    bar->setBackgroundSkin(make<Quad>(BAR_SIZE.width, BAR_SIZE.height, 0x000000));
    bar->setFillSkin(make<Quad>(BAR_SIZE.width, BAR_SIZE.height, color));
    bar->setSize(BAR_SIZE.width, BAR_SIZE.height);
    bar->setPosition(COLUMN_LEFT, top);

    const auto label = panel.addChild(make<Label>(std::move(captionFont), std::move(caption)));
    // The caption hangs on the bar and not on the panel: it starts 4 past the bar's right edge and
    // is centred on its height, so it follows when `top` changes. It never changes its text, so
    // only the bar is returned.
    setLayoutData(*label, AnchorLayoutData{.left = 4,
                                           .verticalCenter = 0,
                                           .leftAnchorDisplayObject = bar,
                                           .verticalCenterAnchorDisplayObject = bar});
    return bar;
}

void InfoBanner::addCurrencies()
{
    // The gems come first because the coins and the buy button are both anchored to them.
    _gems = addChild(make<CurrencyDisplay>(CurrencyDisplay::GEMS));
    setLayoutData(*_gems, AnchorLayoutData{.top = 35, .right = MARGIN});

    // The gem reaches 15 beyond its display's left edge.
    _coins = addChild(make<CurrencyDisplay>(CurrencyDisplay::COINS));
    setLayoutData(*_coins, AnchorLayoutData{.top = 35, .right = 10 + 15, .rightAnchorDisplayObject = _gems});

    const auto buyButton = addChild(make<Button>());
    buyButton->setName("buyMore");
    buyButton->setDefaultSkin(LobbyAssets::manager().getImage("buy-more"));
    buyButton->onTriggered.add(*this, [this] { requestMenuSwitch(*this, MenuId::SHOP); });
    // The button sits 15 - 2 = 13 from the right edge, 2 closer than the gems' display, and is
    // centred on that display's height.
    setLayoutData(
        *buyButton,
        AnchorLayoutData{.right = MARGIN - 2, .verticalCenter = 0, .verticalCenterAnchorDisplayObject = _gems});
}

void InfoBanner::refresh()
{
    updateEnergyInfo();
    updateLevelAndXp();
    updateCoinsAmount();
    updateDiamondAmount();
}

void InfoBanner::updateLevelAndXp()
{
    const auto& profile = signedInProfile();
    // The bar shows progress towards the next level's `levelXp`: 150 of 200 gives 0.75. On the
    // last level there is no next template, and the bar is shown full; a requirement of 0 does the
    // same and so avoids a division by zero. The cast keeps the fraction.
    const auto* next = GameContent::instance().getPlayerNextLevelTemplate(profile.level());
    _xpBar->setValue(next && next->levelXp > 0 ? static_cast<double>(profile.xp()) / next->levelXp : 1);
    _levelLabel->setText(StringUtils::format(
        "{1}LVL\n{0}{2}{3}{0}", StringUtils::generateClassSpanStrings({"title", "level"}, {profile.level()})));
}

void InfoBanner::updateCoinsAmount()
{
    _coins->setAmount(signedInProfile().coins());
}

void InfoBanner::updateDiamondAmount()
{
    _gems->setAmount(signedInProfile().gems());
}

void InfoBanner::updateEnergyInfo()
{
    const auto& player = signedInPlayer();
    const auto* level = GameContent::instance().getPlayerLevelTemplate(player.profile().level());
    // The cap comes from the level's template, and from the player's own energy record if the
    // level has none. It is a double, so the division below keeps its fraction: 30 of 120 gives
    // 0.25. A cap of 0 leaves the bar empty.
    const double cap = level ? level->maxEnergyCap : player.profile().energy().getMaxCap();
    const int current = player.getCurrentEnergyAmount();
    _staminaBar->setValue(cap > 0 ? current / cap : 0);
    _staminaLabel->setText(StringUtils::format("{0}/{1}", current, cap));
    _nameLabel->setText(player.profile().name());

    // Read at once, from the banner's first filling on: a full store shows no countdown even for its first second,
    // where a wait for the first tick would flash "00:00" beside a full bar on every return to the map. A store
    // that is spent again counts down again.
    const bool isFull = player.isCurrentEnergyFull();
    _countdownLabel->setVisible(!isFull);
    if (isFull) {
        // A full store needs no ticks. The next `refresh()` that finds stamina missing takes the
        // other branch and starts the timer again, so whoever spends stamina has to see that the
        // banner is refreshed.
        _countdown.reset();
    } else {
        _countdownLabel->setText(TimeUtil::convertTimestampToDigitalClockFormat(player.getNextEnergyRemainingTime()));
        _countdown.start();
    }
}

} // namespace tarrowind
