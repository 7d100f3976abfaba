/*
 * Keeps the player's figures in controls that are made once in `onInitialize()` and then rewritten
 * in place.
 */
#pragma once

#include "game/ui/SpriteBase.h"
#include "platform/Timers.h"

namespace tarrowind {

class CurrencyDisplay;
class ProgressBarPlus;

/// The player's level, name, experience, stamina, coins and gems, over the world map.
class InfoBanner : public SpriteBase {
public:
    InfoBanner();

    /// Reads the player again.
    void refresh();
    // These three rewrite one part each, for a caller that knows what changed. Like `refresh()`,
    // they need the controls from `onInitialize()`.
    void updateLevelAndXp();
    void updateCoinsAmount();
    void updateDiamondAmount();

protected:
    void onInitialize() override;
    void onCreationComplete() override;

private:
    static constexpr double MARGIN = 15;
    // Left edge, within the status panel, of the name, the divider, both bars and the stamina
    // figures.
    static constexpr double COLUMN_LEFT = 114;
    static constexpr Size BAR_SIZE{110, 10};

    void addStatusPanel();
    void addCurrencies();
    static std::shared_ptr<ProgressBarPlus> addBar(LayoutGroup& panel, double top, std::uint32_t color,
                                                   TextRendererFactory captionFont, std::string caption);
    void updateEnergyInfo();

    std::shared_ptr<Label> _levelLabel;
    std::shared_ptr<Label> _nameLabel;
    std::shared_ptr<Label> _staminaLabel;
    std::shared_ptr<Label> _countdownLabel;
    std::shared_ptr<ProgressBarPlus> _xpBar;
    std::shared_ptr<ProgressBarPlus> _staminaBar;
    std::shared_ptr<CurrencyDisplay> _gems;
    std::shared_ptr<CurrencyDisplay> _coins;
    // Started while stamina is below full; its tick runs `updateEnergyInfo()`.
    Timer _countdown{1000};
};

} // namespace tarrowind
