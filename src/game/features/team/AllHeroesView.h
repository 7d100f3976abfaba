#pragma once

#include "game/features/team/CardsContentBase.h"

namespace tarrowind {

class TabBar;
class ToggleButton;

/// The player's collection, by tabs: the cards in a team, all of them, and those of each race.
class AllHeroesView final : public CardsContentBase {
public:
    static constexpr char TEAM[] = "TEAM";
    static constexpr char ALL[] = "ALL";
    /// A race's tab has this id, a colon and the race.
    static constexpr char RACE[] = "RACE";

    AllHeroesView();

protected:
    bool isExcludeCard(const CharacterCard& card) const override;
    /// From the top, and ending with the call-to-arms tile.
    std::size_t populateCards() override;
    void onCardClicked(const std::shared_ptr<CharacterCard>& card) override;

    void onInitialize() override;
    void onAddedToStage() override;
    void onCreationComplete() override;
    void onDispose() override;

private:
    static constexpr char RUSTY_RAIN[] = "rustyRain";
    static constexpr int COLUMNS = 7;
    static constexpr int ALL_TAB = 1;
    static constexpr int FIRST_RACE_TAB = 2;

    static std::string raceOfTab(int index);
    static void styleTab(ToggleButton& tab, int index);
    void createTabBar();
    void onTabClicked();
    void highlightRain();
    void activateTutorialStep();

    std::shared_ptr<TabBar> _tabBar;
};

} // namespace tarrowind
