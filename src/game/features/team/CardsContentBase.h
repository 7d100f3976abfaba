#pragma once

#include "engine/ui/scrolling/List.h"
#include "game/model/cards/CharacterCard.h"
#include "game/shell/menu/MenuContent.h"
#include "game/ui/tiles/CardListItem.h"

namespace tarrowind {

class CharacterProfileItemRenderer;

/// Base of the screens with a grid of the player's cards. A subclass gives the list its layout, sizes
/// `_globalContainer`, and places `_characterListContainer` in it.
class CardsContentBase : public MenuContent {
public:
    /// All of the player's, by the text id of their name.
    static CharacterCards getCards();

    /// Among the tiles in view; null if none shows a card of that template.
    std::shared_ptr<CharacterProfileItemRenderer> getCharacterInList(std::string_view templateId) const;

protected:
    /// Around the grid and between its tiles.
    static constexpr double GRID_PADDING = 12;
    static constexpr double GRID_GAP = 6;

    CardsContentBase();

    /// Refills the list where it is scrolled to, and tells how many cards it holds.
    virtual std::size_t populateCards();
    virtual bool isExcludeCard(const CharacterCard&) const { return false; }
    /// The selection has changed; null for a tile without a card, and for no selection.
    virtual void onCardClicked(const std::shared_ptr<CharacterCard>&) {}
    /// The selected tile was tapped again.
    virtual void cardSecondClick() {}

    /// The cards that are not excluded, in order.
    std::vector<CardListItem> listedCards() const;
    std::shared_ptr<CharacterCard> selectedCard() const;
    /// Tiles the list in that many columns, and gives the width that it then needs.
    double layOutGrid(int columns);
    /// Scrolls to the first card that matches and, once its tile exists, gives that tile's place on the stage.
    void revealCard(const std::function<bool(const CharacterCard&)>& matches, Callback<Rect> onRevealed);

    void onInitialize() override;
    void onAddedToStage() override;

    std::shared_ptr<LayoutGroup> _globalContainer;
    std::shared_ptr<LayoutGroup> _characterListContainer;
    std::shared_ptr<LayoutGroup> _titleContainer;
    std::shared_ptr<List<CardListItem>> _characterList;

private:
    static constexpr double REVEAL_SECONDS = 0.1;
};

} // namespace tarrowind
