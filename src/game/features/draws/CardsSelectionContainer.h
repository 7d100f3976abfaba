#pragma once

#include "game/ui/SpriteBase.h"
#include "game/utils/MathUtil.h"

#include <array>
#include <vector>

namespace tarrowind {

class CallToArmsCard;

/// What the card selection tells the screen.
struct CardsSelectionEvent : Event {
    static constexpr EventType<CardsSelectionEvent> CARD_SELECTED{"CardsSelectionContainer.CARD_SELECTED"};
    static constexpr EventType<CardsSelectionEvent> CARD_REVEAL_COMPLETE{
        "CardsSelectionContainer.CARD_REVEAL_COMPLETE"};
    static constexpr EventType<CardsSelectionEvent> CARDS_LAID_OUT{"CardsSelectionContainer.CARDS_LAID_OUT"};

    explicit CardsSelectionEvent(EventType<CardsSelectionEvent> type, CallToArmsCard* card = nullptr)
        : Event(type), card(card)
    {
    }

    /// The picked card, for `CARD_SELECTED`.
    CallToArmsCard* card;
};

/// The three cards or packs of a draw on the table. It lays them out, takes one pick, turns them over to show
/// the result and clears them away again.
class CardsSelectionContainer final : public SpriteBase {
public:
    static constexpr int NUMBER_OF_CARDS = 3;
    static constexpr int SHOW_TYPE_SPREAD = 0;
    static constexpr int SHOW_TYPE_LAY_DOWN = 1;
    static constexpr std::array CARD_SHOW_ANIMATION_TYPES{SHOW_TYPE_SPREAD, SHOW_TYPE_LAY_DOWN};

    CardsSelectionContainer();

    void setUseGem(bool useGem) { _useGem = useGem; }
    void setBulkPurchase(bool bulkPurchase) { _bulkPurchase = bulkPurchase; }

    /// Lays out three cards of the present kind; nothing while it is shown already.
    void fadeIn();
    /// Clears the table; nothing while it is clear already.
    void fadeOut();
    /// Turns the picked card to the won hero, then the others to `almostWon`, taking its entries from the back.
    void setAndRevealCards(std::string wonGraphicId, std::vector<std::string> almostWon);
    /// Lets the picked pack drop off the table.
    void removeBulkCard();

    /// The cards on the table, from left to right; empty when there are none.
    const std::vector<std::shared_ptr<CallToArmsCard>>& cards() const { return _cards; }

protected:
    /// It shows itself only with cards to lay out.
    void onAddedToStage() override {}

private:
    static constexpr double GAP = 20;
    static constexpr double MOVE_SECONDS = 0.25;
    static constexpr double SPREAD_DELAY = 0.15;
    static constexpr double LAY_DOWN_RISE = 15;
    static constexpr double DROP_DELAY = 0.5;

    void setUpCards();
    void setCardInitialPosition();
    void showCards();
    void onCardClicked(CallToArmsCard& card);
    void revealNonSelectedCards();
    void onRandomCardRevealComplete();
    /// Lets the picked card drop off the table and then says that the reveal is over.
    void dropSelectedCard();
    void cardsLaidOut();
    void removeCards();

    std::shared_ptr<LayoutGroup> _cardContainer;
    std::vector<std::shared_ptr<CallToArmsCard>> _cards;
    std::shared_ptr<CallToArmsCard> _selectedCard;
    int _cardShowType = SHOW_TYPE_SPREAD;
    ValueRange _randomShowType{0, 1};
    bool _useGem = false;
    bool _bulkPurchase = false;

public:
    /// The graphic ids for the cards that were not picked.
    std::vector<std::string> almostWonCards;
};

} // namespace tarrowind
