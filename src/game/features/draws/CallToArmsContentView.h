#pragma once

#include "game/shell/menu/MenuContent.h"
#include "proto/Forward.h"

#include <vector>

namespace tarrowind {

class AvailableRaces;
class CallToArmsCard;
class CallToArmsCurrencySelectionButton;
class CardsSelectionContainer;
class CharacterCard;
struct CallToArmsDrawEvent;
class CurrencyDisplay;
class HigherChanceNote;
class MenuAssetsLoadingScreen;
class ScreenNavigator;

/// The call to arms, where heroes are drawn for coins or gems: one from three cards face down, or a pack at
/// once. Its draw command applies the reply to the player, and the screen shows what came.
class CallToArmsContentView final : public MenuContent {
public:
    static constexpr char COINS_PANEL[] = "coinsPanel";
    static constexpr char MAIN_PANEL[] = "mainPanel";
    static constexpr char GEMS_PANEL[] = "gemsPanel";

    /// Where a visit stands.
    enum class State { Loading, Main, Leaving, Choosing, Requesting, Revealing, Result, Returning };

    /// A draw is under way, in any call-to-arms screen: from an accepted tap until Back, or until the picked
    /// card has been revealed. The close is ignored meanwhile.
    static bool isPurchasingCard();

    CallToArmsContentView();

    State state() const { return _state; }
    /// Back to the map, unless a draw or a menu switch is under way.
    void close();

    /// The draw buttons' handlers, which a tutorial step may also run.
    void onCoinCardClicked() { onDrawClicked(false, false); }
    void onGemCardClicked() { onDrawClicked(true, false); }
    void onBulkCoinCardClicked() { onDrawClicked(false, true); }
    void onBulkGemCardClicked() { onDrawClicked(true, true); }

    /// The draw that this screen asked for has been applied to the player.
    void onDrawn(const CallToArmsDrawEvent& drawn);

protected:
    /// The screen shows itself once its pack has loaded.
    void onAddedToStage() override {}
    void onShowContent() override;
    void onDispose() override;

private:
    static constexpr double FADE_SECONDS = 0.3;
    static constexpr double BUTTON_FADE_SECONDS = 0.25;
    static constexpr double COOLDOWN_SECONDS = 0.5;
    static constexpr double SHOWER_SECONDS = 1.1;
    static constexpr double TABLET_SCALE = 0.75;

    static void setIsPurchasingCard(bool purchasing);

    void onAssetsProgress(double ratio);
    void initComponent();
    void addTable();
    void addRaces();
    void addCurrencyDisplays();
    void addCardsSelection();
    void addPlayButtons();
    void addCornerButtons();
    void addNotes();
    std::shared_ptr<CallToArmsCurrencySelectionButton> addDrawButton(LayoutGroup& row, const char* type,
                                                                     void (CallToArmsContentView::*handler)());

    void onDrawClicked(bool useGem, bool bulkPurchase);
    void startDraw(bool useGem, bool bulkPurchase);
    void changePanel(const char* panel, bool slideLeft);
    void onTableScrollComplete();
    void playContainerTouchableCooldown();

    void onCardsLaidOut();
    void onCardSelected(CallToArmsCard& card);
    void makePurchase();
    void onCardRevealComplete();
    void reset();
    void onBackButtonPressed();
    void setBackButtonVisibility(bool visible);
    void fadeCloseButtonIn();

    State _state = State::Loading;
    bool _useGem = false;
    bool _bulkPurchase = false;
    bool _playContainerCooldownOn = false;
    std::shared_ptr<CharacterCard> _purchasedCard;
    std::vector<std::shared_ptr<CharacterCard>> _purchasedCards;

    std::shared_ptr<MenuAssetsLoadingScreen> _loadingScreen;
    std::shared_ptr<ScreenNavigator> _tableTopScroller;
    std::shared_ptr<DisplayObject> _titleImage;
    std::shared_ptr<LayoutGroup> _playButtonsContainer;
    std::shared_ptr<CallToArmsCurrencySelectionButton> _singleGemButton;
    std::shared_ptr<CardsSelectionContainer> _cardsSelection;
    std::shared_ptr<HigherChanceNote> _noteSingleDraw;
    std::shared_ptr<HigherChanceNote> _noteBulkDraw;
    std::shared_ptr<CurrencyDisplay> _gemsAmount;
    std::shared_ptr<CurrencyDisplay> _coinsAmount;
    std::shared_ptr<Button> _closeButton;
    std::shared_ptr<Button> _backButton;
    std::shared_ptr<AvailableRaces> _availableRaces;
    /// The result popup draws from this screen's pack, so it goes with the screen.
    std::weak_ptr<Control> _resultPopup;
};

} // namespace tarrowind
