#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

class CharacterCard;
class ScreenNavigator;

/// The swap screen's panel with one card's stats, or two cards' comparison.
class CharacterStatsWindow : public SpriteBase {
public:
    CharacterStatsWindow();

    Signal<> enchantClickSignal;
    Signal<> infoClickSignal;

    /// Compares two cards, shows the only one, or with neither shows nothing.
    void setUpStats(const CharacterCard* member, const CharacterCard* chosen = nullptr);

private:
    static constexpr char SINGLE_SCREEN[] = "singleCharacterStats";
    static constexpr char COMPARE_SCREEN[] = "compareCharacterStats";

    std::shared_ptr<DisplayObject> createSingleScreen();

    std::shared_ptr<ScreenNavigator> _navigator;
};

} // namespace tarrowind
