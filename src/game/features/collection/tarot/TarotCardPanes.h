#pragma once

#include "game/ui/SpriteBase.h"

#include <optional>

namespace tarrowind {

class LocationList;
class ScrollContainer;
class TarotCard;

/// Asks for the card of the id to be equipped, or with none for the equipped one to be put away.
struct TarotEquipClickEvent : Event {
    TarotEquipClickEvent(EventType<TarotEquipClickEvent> type, std::optional<std::string> tarotId)
        : Event(type, BUBBLES), tarotId(std::move(tarotId))
    {
    }

    std::optional<std::string> tarotId;
};

/// A tarot card's name, description and flavour, with the buttons that equip and refill it.
class TarotCardDescription : public SpriteBase {
public:
    /// Bubbles.
    static constexpr EventType<TarotEquipClickEvent> EQUIP_BUTTON_CLICKED{"TarotCardInfo.EQUIP_BUTTON_CLICKED"};
    /// How far above the pane's foot the text of an unlocked card ends: above the buttons and the panel's lower box.
    static constexpr double TEXT_BOTTOM = 162;

    TarotCardDescription();

    void setInfo(std::shared_ptr<TarotCard> card);
    void setRefillState(bool enabled);

protected:
    void onInitialize() override;

private:
    void onEquipTapped();
    void updateButtons();

    std::shared_ptr<TarotCard> _card;
    std::shared_ptr<ScrollContainer> _textArea;
    std::shared_ptr<Label> _name;
    std::shared_ptr<Label> _description;
    std::shared_ptr<Label> _flavor;
    std::shared_ptr<Button> _equipButton;
    std::shared_ptr<Button> _refillButton;
};

/// The places where a tarot card can be won; a tap leads to one on the map.
class TarotCardLocations : public SpriteBase {
public:
    TarotCardLocations();

    void setInfo(const std::shared_ptr<TarotCard>& card);

protected:
    void onInitialize() override;

private:
    static constexpr double LIST_WIDTH = 230;

    std::shared_ptr<TarotCard> _card;
    std::shared_ptr<Label> _label;
    std::shared_ptr<LocationList> _list;
};

} // namespace tarrowind
