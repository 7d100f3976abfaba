#pragma once

#include "engine/ui/controls/Button.h"

namespace tarrowind {

class Label;
class LayoutGroup;

/// One of the four draw buttons: a card or a pack of coins or gems, with the price of its draw.
class CallToArmsCurrencySelectionButton final : public Button {
public:
    static constexpr char COINS[] = "CallToArmsCurrencySelectionCardButton.COINS";
    static constexpr char GEMS[] = "CallToArmsCurrencySelectionCardButton.GEMS";
    static constexpr char BULK_COINS[] = "CallToArmsCurrencySelectionCardButton.BULK_COINS";
    static constexpr char BULK_GEMS[] = "CallToArmsCurrencySelectionCardButton.BULK_GEMS";

    /// Anything but the four types fails when the button initialises, which is when it reaches the stage.
    explicit CallToArmsCurrencySelectionButton(std::string type) : _cardType(std::move(type)) {}

protected:
    void initialize() override;

private:
    static constexpr std::uint32_t LIGHT_BROWN = 0xE9D7B4;

    std::string _cardType;
    std::shared_ptr<LayoutGroup> _container;
    std::shared_ptr<DisplayObject> _cardImage;
    std::shared_ptr<Label> _costToPlayLabel;
    std::shared_ptr<Label> _numberOfCardsLabel;
};

} // namespace tarrowind
