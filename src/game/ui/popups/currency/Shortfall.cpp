/*
 * Gates a purchase on the signed-in profile's balance: a balance equal to the price passes, and a
 * false result means the popup has already been added.
 */
#include "game/ui/popups/currency/Shortfall.h"

#include "engine/ui/PopUpManager.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/popups/currency/NotEnoughCurrencyPopup.h"

namespace tarrowind {

bool affordsOrShowsShortfall(proto::Currency currency, double price)
{
    if (signedInProfile().balance(currency) >= price)
        return true;
    PopUpManager::instance().addPopUp(make<NotEnoughCurrencyPopup>(currency));
    return false;
}

} // namespace tarrowind
