#pragma once

#include "engine/ui/scrolling/ItemRenderer.h"
#include "game/ui/tiles/CardListItem.h"

namespace tarrowind {

class Button;
class CardFace;
class SelectionBorder;

/// A slot of the current-team row. Its remove button selects and then triggers it.
class CurrentTeamProfileItemRenderer : public ItemRenderer<CardListItem> {
public:
    /// A tap has left the slot selected. It bubbles.
    static constexpr EventType<Event> ALREADY_SELECTED{"CurrentTeamProfileItemRenderer.RESELECT"};

    CurrentTeamProfileItemRenderer();

protected:
    void commitData() override;
    void onTap() override;
    void onSelectedChanged() override;

private:
    static constexpr double SCALE = 0.7;
    static constexpr double SIZE = 144;

    std::shared_ptr<CardFace> _face;
    std::shared_ptr<SelectionBorder> _border;
    std::shared_ptr<Button> _removeButton;
};

} // namespace tarrowind
