/*
 * Republishes two of the tarot view's events on the context: an equip click becomes an
 * EquipTarotCardEvent with the same tarot id, and a map request is built anew from its location
 * id.
 */
#include "game/features/collection/tarot/SwapTarotCardMediator.h"

#include "game/events/MapEvents.h"
#include "game/features/collection/tarot/TarotCardPanes.h"
#include "game/features/collection/tarot/TarotEvents.h"

namespace tarrowind {

void SwapTarotCardMediator::initialize()
{
    addViewListener(TarotCardDescription::EQUIP_BUTTON_CLICKED, [this](const TarotEquipClickEvent& event) {
        dispatch(EquipTarotCardEvent(EquipTarotCardEvent::EQUIP_TAROT_CARD, event.tarotId));
    });
    addViewListener(CenterWorldMapOnLocationEvent::TYPE, [this](const CenterWorldMapOnLocationEvent& event) {
        dispatch(CenterWorldMapOnLocationEvent(event.locationId));
    });
}

} // namespace tarrowind
