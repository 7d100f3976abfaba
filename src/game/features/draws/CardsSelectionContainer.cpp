/*
 * Runs one pick from a row of three cards, from laying them out to clearing them away. `fadeIn`
 * builds and places the cards, and `showCards` moves them apart or up; touch opens only once they
 * lie still. A click stores the picked card and sends it out in an event, then the container waits
 * for `setAndRevealCards` or `removeBulkCard`. Both paths end in `dropSelectedCard`, which reports
 * the end of the reveal. The steps are chained by completion callbacks, so a tween that is removed
 * early also stops what would have followed it.
 */
#include "game/features/draws/CardsSelectionContainer.h"

#include "base/Numbers.h"
#include "engine/animation/Scheduler.h"
#include "game/features/draws/CallToArmsCard.h"
#include "game/utils/AnimationClockController.h"

#include <algorithm>

namespace tarrowind {

CardsSelectionContainer::CardsSelectionContainer() : SpriteBase(false, 530, 325)
{
    // Alpha doubles as the shown state: `fadeIn` returns at 1 and `fadeOut` at 0. Starting at 0
    // lets the first `fadeIn` through.
    setAlpha(0);
    _cardContainer = addChild(make<LayoutGroup>());
}

void CardsSelectionContainer::fadeIn()
{
    if (alpha() == 1)
        return;
    // A fade-out may still be running, and its completion would call `removeCards` on the new
    // cards.
    AnimationClockController::removeAnimations(*this);
    setUpCards();
    setCardInitialPosition();
    AnimationClockController::animate(*this, TRANSITION_TIME,
                                      {.alpha = 1, .onComplete = {*this, &CardsSelectionContainer::showCards}});
}

void CardsSelectionContainer::setUpCards()
{
    // Rounding picks one of the two layouts: 0.3 becomes index 0, the spread, and 0.7 becomes
    // index 1, the row. A range wider than 0 to 1 could make `at` throw.
    const auto index = toInt(roundHalfUp(_randomShowType.randomize()));
    _cardShowType = CARD_SHOW_ANIMATION_TYPES.at(static_cast<std::size_t>(index));
    // Cards are still here when a fade-out was cut short. This also clears the last pick, without
    // which `onCardClicked` would refuse the new one.
    removeCards();
    for (int i = 0; i < NUMBER_OF_CARDS; ++i) {
        auto card = make<CallToArmsCard>(_useGem, _bulkPurchase);
        card->setName("ctaCard" + std::to_string(i));
        // The handler keeps a plain pointer, since a shared one would make the card own itself
        // through its own signal.
        card->onTriggered.add(*this, [this, target = card.get()] { onCardClicked(*target); });
        _cards.push_back(_cardContainer->addChild(std::move(card)));
    }
}

// Needs the cards from `setUpCards`, as it measures the first one. With a container 530 wide and
// cards 150 wide, the row takes 3 * 150 + 2 * 20 = 490 and starts at x = 20. The spread starts at
// (530 - 150) / 2 = 190, and its left card then moves by 170 to the same 20.
void CardsSelectionContainer::setCardInitialPosition()
{
    const double w = _cards.front()->skinWidth();
    const double rowWidth = _cardShowType == SHOW_TYPE_SPREAD ? w : NUMBER_OF_CARDS * w + (NUMBER_OF_CARDS - 1) * GAP;
    // The spread opens from the middle card's place; the row lies from the first card's.
    _cardContainer->setPosition((width() - rowWidth) / 2, (height() - _cards.front()->height()) / 2);
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        auto& card = *_cards[i];
        if (_cardShowType == SHOW_TYPE_SPREAD) {
            card.setPosition(0, 0);
            card.setVisible(true);
        } else {
            card.setPosition(static_cast<double>(i) * (w + GAP), LAY_DOWN_RISE);
            card.setAlpha(0);
        }
    }
}

void CardsSelectionContainer::showCards()
{
    const double w = _cards.front()->skinWidth();
    // The middle card stays put while the outer two move by one card and one gap. Both tweens have
    // the same delay and length, so the completion of one stands for both.
    if (_cardShowType == SHOW_TYPE_SPREAD) {
        mainScheduler().tween(*_cards[0], MOVE_SECONDS, {.x = _cards[1]->x() - (w + GAP), .delay = SPREAD_DELAY});
        mainScheduler().tween(*_cards[2], MOVE_SECONDS,
                              {.x = _cards[2]->x() + (w + GAP),
                               .delay = SPREAD_DELAY,
                               .onComplete = {*this, &CardsSelectionContainer::cardsLaidOut}});
        return;
    }
    // Each card gets its own random delay, so the order in which they arrive is not known. Every
    // completion therefore checks all the cards, and the one that finds them all opaque ends the
    // layout.
    ValueRange delay{0.1, 0.35};
    for (const auto& card : _cards) {
        mainScheduler().tween(
            *card, MOVE_SECONDS,
            {.y = 0, .alpha = 1, .delay = delay.randomize(), .onComplete = {*this, [this] {
                                                                                if (std::ranges::all_of(
                                                                                        _cards, [](const auto& each) {
                                                                                            return each->alpha() == 1;
                                                                                        }))
                                                                                    cardsLaidOut();
                                                                            }}});
    }
}

void CardsSelectionContainer::cardsLaidOut()
{
    setTouchable(true);
    dispatchEvent(CardsSelectionEvent(CardsSelectionEvent::CARDS_LAID_OUT));
}

void CardsSelectionContainer::onCardClicked(CallToArmsCard& card)
{
    // Touch goes with the pick, so that there is one pick a layout.
    if (!touchable() || _selectedCard)
        return;
    setTouchable(false);
    _selectedCard = shared(card);
    card.selected();
    dispatchEvent(CardsSelectionEvent(CardsSelectionEvent::CARD_SELECTED, &card));
}

void CardsSelectionContainer::setAndRevealCards(std::string wonGraphicId, std::vector<std::string> almostWon)
{
    // Without a pick there is no card to turn, so the result is dropped.
    if (!_selectedCard)
        return;
    almostWonCards = std::move(almostWon);
    _selectedCard->setCharacterImageName(std::move(wonGraphicId));
    // Connected before `reveal` starts, so that the completion can't be missed.
    _selectedCard->revealCompleteSignal().addOnce(*this, &CardsSelectionContainer::revealNonSelectedCards);
    _selectedCard->reveal();
}

void CardsSelectionContainer::revealNonSelectedCards()
{
    // Stays true until one of the other cards is turned. Only that card's completion is followed,
    // so the picked card drops once.
    bool isFirst = true;
    for (const auto& card : _cards) {
        if (card == _selectedCard)
            continue;
        // A short reply leaves the last cards face down.
        if (almostWonCards.empty())
            break;
        // With the entries "a" and "b", the leftmost card not picked shows "b" and the next one
        // "a".
        card->setCharacterImageName(almostWonCards.back());
        almostWonCards.pop_back();
        if (std::exchange(isFirst, false))
            card->revealCompleteSignal().addOnce(*this, &CardsSelectionContainer::onRandomCardRevealComplete);
        card->reveal();
    }
    // With no card turned there is no completion to wait for, so the sequence moves on at once.
    if (isFirst)
        onRandomCardRevealComplete();
}

void CardsSelectionContainer::onRandomCardRevealComplete()
{
    dropSelectedCard();
}

void CardsSelectionContainer::removeBulkCard()
{
    dropSelectedCard();
}

void CardsSelectionContainer::dropSelectedCard()
{
    if (!_selectedCard)
        return;
    auto& card = *_selectedCard;
    // The card sinks by its own height while it fades. The event follows after 0.5 + 0.25 = 0.75
    // seconds.
    mainScheduler().tween(
        card, MOVE_SECONDS,
        {.y = card.y() + card.height(),
         .alpha = 0,
         .delay = DROP_DELAY,
         .onComplete = {*this,
                        [this] { dispatchEvent(CardsSelectionEvent(CardsSelectionEvent::CARD_REVEAL_COMPLETE)); }}});
}

void CardsSelectionContainer::fadeOut()
{
    if (alpha() == 0)
        return;
    // Nothing can be picked from cards that are going.
    setTouchable(false);
    // Stops a fade-in that is still running, so that its completion can't start `showCards` on
    // cards that are leaving.
    AnimationClockController::removeAnimations(*this);
    AnimationClockController::animate(*this, TRANSITION_TIME,
                                      {.alpha = 0, .onComplete = {*this, &CardsSelectionContainer::removeCards}});
}

void CardsSelectionContainer::removeCards()
{
    setTouchable(false);
    _selectedCard = nullptr;
    for (const auto& card : _cards) {
        // The tweens go before the card does, so that no completion callback reports on a card
        // that has been taken away.
        mainScheduler().removeTweens(*card);
        card->removeFromParent(true);
    }
    _cards.clear();
}

} // namespace tarrowind
