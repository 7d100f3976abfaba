#pragma once

#include "engine/ui/controls/Button.h"

namespace tarrowind {

class CharacterCard;

/// Offers to send a card home, or says why that cannot be done.
class SellCharacterButton : public Button {
public:
    SellCharacterButton();

    Signal<std::shared_ptr<CharacterCard>> triggered;

    /// Once. The button does not follow later changes of the teams.
    void setCard(std::shared_ptr<CharacterCard> card);

protected:
    void trigger() override;
    void onDispose() override;

private:
    static constexpr Size SIZE{190, 52};

    void refuse(const char* reasonId);

    std::shared_ptr<CharacterCard> _card;
};

} // namespace tarrowind
