#pragma once

#include "engine/ui/scrolling/ItemRenderer.h"
#include "game/ui/tiles/CardListItem.h"

namespace tarrowind {

class CardFace;
class Image;
class SelectionBorder;

/// The tile of every card list. The first tap selects it, and each further one triggers it.
class CharacterProfileItemRenderer : public ItemRenderer<CardListItem> {
public:
    CharacterProfileItemRenderer();

protected:
    void showFlashingBorder();
    void hideFlashingBorder();

    void commitData() override;
    void onTap() override;
    void onSelectedChanged() override;
    void onDeparture() override;

    const std::shared_ptr<CardFace> _face;
    const std::shared_ptr<SelectionBorder> _border;

private:
    std::shared_ptr<Image> _callToArmsLogo;
};

} // namespace tarrowind
