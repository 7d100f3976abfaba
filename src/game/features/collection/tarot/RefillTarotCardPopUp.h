#pragma once

#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

class CurrencyDisplay;
class DelayedCall;
class SpendCurrencyButton;
class TarotCard;

/// Offers a tarot card's missing uses for gems, at a price kept current every second.
class RefillTarotCardPopUp : public PopupBase {
public:
    /// Not bubbling.
    struct RequestEvent : Event {
        RequestEvent(EventType<RequestEvent> type, std::string tarotId) : Event(type), tarotId(std::move(tarotId)) {}

        std::string tarotId;
    };

    static constexpr EventType<RequestEvent> REQUEST_REFILL{"RefillTarotCardPopUp.REQUEST_REFILL"};

    explicit RefillTarotCardPopUp(std::shared_ptr<TarotCard> card);

    /// What the uses that are missing now cost.
    int price() const;

protected:
    void onInitialize() override;
    void onDispose() override;

private:
    void updateRefillText();
    void requestRefill();

    std::shared_ptr<TarotCard> _card;
    std::shared_ptr<Label> _missingLabel;
    std::shared_ptr<CurrencyDisplay> _gems;
    std::shared_ptr<SpendCurrencyButton> _refillButton;
    std::shared_ptr<DelayedCall> _update;
    bool _requested = false;
};

} // namespace tarrowind
