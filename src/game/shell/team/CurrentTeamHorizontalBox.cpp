/*
 * Shows the team's slots as a list and turns its events into three signals that carry the selected
 * slot's card. The list holds the live selection, while `_selectedIndex` remembers a slot across
 * cleared selections and new data. `setData()` and `onInitialize()` put the remembered slot back
 * into the list.
 */
#include "game/shell/team/CurrentTeamHorizontalBox.h"

#include "engine/ui/controls/Label.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/tiles/CurrentTeamProfileItemRenderer.h"

namespace tarrowind {

CurrentTeamHorizontalBox::CurrentTeamHorizontalBox() : SpriteBase(true, 0, 0)
{
    setLayout(VerticalLayout{.horizontalAlign = HorizontalAlign::Justify});
    const auto caption = addChild(
        make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 15, 0xF0D78E), "CURRENT TEAM"));
    caption->setPadding({.bottom = 2, .left = 28});

    _teamList = addChild(make<List<CardListItem>>());
    _teamList->setItemRendererType<CurrentTeamProfileItemRenderer>();
    // The slots share the row's width evenly and scrolling is off, so the whole team stays in
    // view.
    _teamList->setLayout(HorizontalLayout{.horizontalAlign = HorizontalAlign::Center,
                                          .verticalAlign = VerticalAlign::Middle,
                                          .useVirtualLayout = false,
                                          .distributeWidths = true});
    _teamList->setHorizontalScrollPolicy(ScrollPolicy::Off);
    _teamList->setVerticalScrollPolicy(ScrollPolicy::Off);

    _teamList->changed.add(*this, &CurrentTeamHorizontalBox::onItemSelected);
    _teamList->itemTriggered.add(*this, [this] { characterRemoveSignal.dispatch(selectedCard()); });
    addEventListener(CurrentTeamProfileItemRenderer::ALREADY_SELECTED, *this,
                     [this] { sameCharacterSelected.dispatch(selectedCard()); });
}

void CurrentTeamHorizontalBox::onInitialize()
{
    // Data that arrives before this point only fills the list, so the selection is made here.
    _teamList->setSelectedIndex(_selectedIndex);
}

void CurrentTeamHorizontalBox::setData(std::vector<CardListItem> slots, bool selectLastCard)
{
    _teamList->setItems(std::move(slots));
    if (isInitialized())
        _teamList->setSelectedIndex(selectLastCard ? getLastAddedCharacterIndex() : _selectedIndex);
}

int CurrentTeamHorizontalBox::getLastAddedCharacterIndex() const
{
    // Walks back from the end past empty slots: with cards in slots 0 to 2 of 5, the index goes 4,
    // 3, 2. It stops at 0 without looking at that slot. An empty list starts at -1, which is
    // raised to 0.
    int index = _teamList->itemCount() - 1;
    while (index > 0 && !_teamList->itemAt(index).card)
        --index;
    return std::max(index, 0);
}

void CurrentTeamHorizontalBox::forceSelectedIndex(int index)
{
    _selectedIndex = index;
    _teamList->setSelectedIndex(index);
}

void CurrentTeamHorizontalBox::onItemSelected()
{
    // A negative index means that nothing is selected. Then neither branch runs, the remembered
    // slot stays, and the signal carries null.
    const int index = _teamList->selectedIndex();
    // A team has no holes, so of the empty slots only the first can be filled.
    if (index > 0 && !_teamList->itemAt(index).card && !_teamList->itemAt(index - 1).card)
        forceSelectedIndex(index - 1);
    else if (index >= 0)
        _selectedIndex = index;

    selectedCharacterSignal.dispatch(selectedCard());
}

std::shared_ptr<CharacterCard> CurrentTeamHorizontalBox::selectedCard() const
{
    return selectedItem() ? selectedItem()->card : nullptr;
}

} // namespace tarrowind
