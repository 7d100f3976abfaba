#pragma once

#include "engine/ui/scrolling/List.h"
#include "game/ui/SpriteBase.h"

namespace tarrowind {

class ColorMatrixFilter;
class CustomImageLoader;
class TarotCard;

/// A tarot card's thumbnail in the list: smaller while it is chosen, grey while the card is locked.
class TarotCardListButton : public ItemRenderer<std::shared_ptr<TarotCard>> {
public:
    static constexpr double SIZE = 120;

    TarotCardListButton();

protected:
    void initialize() override;
    void commitData() override;
    void onSelectedChanged() override { updateLook(); }
    void onDispose() override;

private:
    void updateLook();

    std::shared_ptr<CustomImageLoader> _thumbnail;
    std::shared_ptr<ColorMatrixFilter> _greyscale;
};

/// Every tarot card of the player, locked ones too, as thumbnails in rows.
class TarotCardList : public SpriteBase {
public:
    /// Not bubbling; the selected card.
    struct ButtonClickedEvent : Event {
        ButtonClickedEvent(EventType<ButtonClickedEvent> type, std::shared_ptr<TarotCard> card)
            : Event(type), card(std::move(card))
        {
        }

        std::shared_ptr<TarotCard> card;
    };

    static constexpr EventType<ButtonClickedEvent> TAROT_BUTTON_CLICKED{"TarotCardList.TAROT_BUTTON_CLICKED"};
    static constexpr double WIDTH = 315;
    static constexpr double HEIGHT = 500;

    TarotCardList();

    /// Fills the list from the profile, with nothing selected.
    void setUpList();

protected:
    void onInitialize() override;

private:
    static constexpr double BOX_INSET = 6;

    std::shared_ptr<List<std::shared_ptr<TarotCard>>> _list;
};

} // namespace tarrowind
