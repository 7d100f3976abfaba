/*
 * Holds what card list menus share: the scrolling list, its containers, the sorted and filtered
 * cards, and finding a card's tile on screen. `onInitialize()` makes the parts so that a derived
 * view can lay them out, and `onAddedToStage()` puts them together. A derived view decides what is
 * listed through `isExcludeCard()` and what a tap does through `onCardClicked()`.
 */
#include "game/features/team/CardsContentBase.h"

#include "engine/animation/Scheduler.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/cards/Sorters.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/DisplayUtil.h"
#include "game/ui/MenuParts.h"
#include "game/ui/tiles/CardFace.h"
#include "game/ui/tiles/CharacterProfileItemRenderer.h"

#include <algorithm>

namespace tarrowind {

CardsContentBase::CardsContentBase() : MenuContent(true)
{
    setAlpha(0);
    setLayout(AnchorLayout{});
}

CharacterCards CardsContentBase::getCards()
{
    CharacterCards cards;
    for (const auto& [id, card] : signedInProfile().getCharacters())
        cards.push_back(card);
    // Cards that the sorter holds equal keep the order in which the profile lists them, so they do
    // not change places between refills.
    std::stable_sort(cards.begin(), cards.end(), Sorters::sortCharacterCardsByName);
    return cards;
}

void CardsContentBase::onInitialize()
{
    MenuContent::onInitialize();

    _characterList = make<List<CardListItem>>();
    _characterList->setName("cardList");
    _characterList->setItemRendererType<CharacterProfileItemRenderer>();
    _characterList->setHorizontalScrollPolicy(ScrollPolicy::Off);
    // Runs on every change of selection, including to none, so `onCardClicked()` must accept a
    // null card.
    _characterList->changed.add(*this, [this] { onCardClicked(selectedCard()); });
    _characterList->itemTriggered.add(*this, [this] { cardSecondClick(); });
    setLayoutData(*_characterList, AnchorLayoutData{.top = 2, .right = 0, .bottom = 2, .left = 0});

    _characterListContainer = make<LayoutGroup>();
    MenuParts::makeOrnatePanel(*_characterListContainer);
    _globalContainer = make<LayoutGroup>(AnchorLayout{});
    _titleContainer = make<LayoutGroup>();
}

void CardsContentBase::onAddedToStage()
{
    MenuContent::onAddedToStage();

    // Needs the parts made in `onInitialize()`. The title is added after the global container and
    // so lies above it.
    _characterListContainer->addChild(_characterList);
    _globalContainer->addChild(_characterListContainer);
    addChild(_globalContainer);
    addChild(_titleContainer);
}

double CardsContentBase::layOutGrid(int columns)
{
    _characterList->setLayout(TiledRowsLayout{.gap = GRID_GAP,
                                              .padding = GRID_PADDING,
                                              .horizontalAlign = HorizontalAlign::Left,
                                              .requestedColumnCount = columns});
    // The last gap is room for the scroll bar.
    return columns * (CardFace::SIZE.width + GRID_GAP) + 2 * GRID_PADDING;
}

std::vector<CardListItem> CardsContentBase::listedCards() const
{
    std::vector<CardListItem> items;
    for (auto& card : getCards()) {
        // `getCards()` returns a fresh vector, so moving the pointers out of it leaves the
        // profile's own cards untouched.
        if (!isExcludeCard(*card))
            items.push_back({std::move(card)});
    }
    return items;
}

std::size_t CardsContentBase::populateCards()
{
    // Read before the items are replaced and set again after, so that a refill keeps the player's
    // place in the list.
    const double position = _characterList->verticalScrollPosition();
    _characterList->setItems(listedCards());
    _characterList->setVerticalScrollPosition(position);
    return _characterList->items().size();
}

std::shared_ptr<CharacterCard> CardsContentBase::selectedCard() const
{
    // Null both when nothing is selected and when the selected tile has no card.
    const auto* item = _characterList->selectedItem();
    return item ? item->card : nullptr;
}

std::shared_ptr<CharacterProfileItemRenderer> CardsContentBase::getCharacterInList(std::string_view templateId) const
{
    // Searches the list's tiles, not its items, so a listed card that has no tile at the moment
    // gives null.
    for (const auto& tile : _characterList->renderers<CharacterProfileItemRenderer>()) {
        if (const auto& card = tile->data().card; card && card->getRefId() == templateId)
            return tile;
    }
    return nullptr;
}

void CardsContentBase::revealCard(const std::function<bool(const CharacterCard&)>& matches, Callback<Rect> onRevealed)
{
    const auto& items = _characterList->items();
    // Tiles without a card are passed over. If no card matches, the list does not scroll and the
    // callback is not called.
    const auto item = std::ranges::find_if(items, [&](const auto& each) { return each.card && matches(*each.card); });
    if (item == items.end())
        return;

    _characterList->scrollToDisplayIndex(static_cast<int>(item - items.begin()));
    // The id is copied because the list may be refilled during the delay, which would leave `item`
    // dangling. The tile is looked up afterwards, when scrolling has had time to bring it up; if
    // it is not there, nothing is reported.
    mainScheduler().delayCall(*this, REVEAL_SECONDS, [this, id = item->card->getRefId(), onRevealed] {
        if (const auto tile = getCharacterInList(id))
            onRevealed(tile->boundsIn(nullptr));
    });
}

} // namespace tarrowind
