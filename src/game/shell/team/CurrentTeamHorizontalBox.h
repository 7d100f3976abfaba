#pragma once

#include "engine/ui/scrolling/List.h"
#include "game/ui/SpriteBase.h"
#include "game/ui/tiles/CardListItem.h"

namespace tarrowind {

/// The active team's slots in a row. It only reports what the player does; its owner changes the team.
class CurrentTeamHorizontalBox : public SpriteBase {
public:
    using CardSignal = Signal<std::shared_ptr<CharacterCard>>;

    CurrentTeamHorizontalBox();

    // Each gives the selected slot's card: null for an empty slot, and for no selection.
    CardSignal selectedCharacterSignal;
    CardSignal characterRemoveSignal;
    CardSignal sameCharacterSelected;

    /// Then selects the remembered slot, or else the last one with a card.
    void setData(std::vector<CardListItem> slots, bool selectLastCard = false);
    /// 0 for an empty team.
    int getLastAddedCharacterIndex() const;
    const CardListItem* selectedItem() const { return _teamList->selectedItem(); }

    /// The remembered slot, which outlasts `clearSelection()`.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index) { _selectedIndex = index; }
    /// Remembers the slot and selects it.
    void forceSelectedIndex(int index);
    void clearSelection() { _teamList->clearSelection(); }

    List<CardListItem>& teamList() const { return *_teamList; }

protected:
    void onInitialize() override;

private:
    void onItemSelected();
    std::shared_ptr<CharacterCard> selectedCard() const;

    std::shared_ptr<List<CardListItem>> _teamList;
    int _selectedIndex = 0;
};

} // namespace tarrowind
