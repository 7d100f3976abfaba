#pragma once

#include "game/events/MenuEvents.h"
#include "game/features/team/CardsContentBase.h"

namespace tarrowind {

class CharacterStatsWindow;
class CurrentTeamHorizontalBox;
class GamePlayer;
class PlayerProfile;

/// Where the active team's members are changed: a tap chooses a card, and a second puts it in the selected slot.
/// Every change is saved at once.
class SwapTeamCharactersView final : public CardsContentBase {
public:
    SwapTeamCharactersView();

    /// A tutorial that is skipped never completes the step during which the screen takes no touches.
    void onTutorialEnded();

protected:
    bool isExcludeCard(const CharacterCard& card) const override;
    void onCardClicked(const std::shared_ptr<CharacterCard>& card) override;
    void cardSecondClick() override;

    void onInitialize() override;
    void onAddedToStage() override;
    void onShowContent() override;
    void onDispose() override;

private:
    static constexpr int COLUMNS = 5;
    static constexpr double STATS_WIDTH = 334;
    static constexpr double GAP = 10;
    static constexpr char LANTERN[] = "lantern";

    void createTeamBox();
    void createStatsWindow();
    void createNoCardNotice();
    void addCornerButtons();
    void restoreSavedState();

    void onSlotSelected(const std::shared_ptr<CharacterCard>& card);
    void onTeamSwitched();
    void onSwapClicked();
    void removeCharacterFromTeam();
    void onClearSelections();
    void openForFocusCard(MenuId menu);

    void updateTeam(bool selectLastCard = false);
    void refillCards();
    /// The same without dropping the chosen card.
    void refillCardsSilently();
    void showStats();

    // The steps of the tutorial that adds Lantern to the team, in order.
    void showTutorial();
    void showCharacterTutorial(const char* stepId, void (SwapTeamCharactersView::*next)());
    void showLanternDetails();
    void addLantern();

    const std::shared_ptr<GamePlayer> _player;
    PlayerProfile& _profile;

    /// The one to swap in, the selected slot's, and the one that the stats window's buttons act on.
    std::shared_ptr<CharacterCard> _chosenCard;
    std::shared_ptr<CharacterCard> _swapOutCard;
    std::shared_ptr<CharacterCard> _currentFocusCard;
    bool _isRefillingSilently = false;
    bool _isLockedByTutorial = false;

    std::shared_ptr<LayoutGroup> _teamBox;
    std::shared_ptr<CurrentTeamHorizontalBox> _currentTeam;
    std::shared_ptr<LayoutGroup> _noCardNotice;
    std::shared_ptr<CharacterStatsWindow> _statsWindow;
};

} // namespace tarrowind
