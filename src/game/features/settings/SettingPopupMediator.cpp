/*
 * Wires both directions at once. Events of the popup become events of the game: a link request
 * asks for authentication, a changed name refreshes the menu, and a confirmed reset requests the
 * account reset. Two authentication outcomes, already connected and unsupported, become calls on
 * the popup.
 */
#include "game/features/settings/SettingPopupMediator.h"

#include "game/events/MenuEvents.h"
#include "game/features/settings/account/AccountResetEvent.h"
#include "game/features/settings/gameservices/GameServicesAuthEvent.h"

namespace tarrowind {

void SettingPopupMediator::initialize()
{
    addViewListener(SettingPopup::GAME_ACCOUNT_LINK_REQUEST,
                    [this] { dispatch(GameServicesAuthEvent(GameServicesAuthEvent::AUTH)); });
    addViewListener(SettingPopup::USERNAME_CHANGED, [this] { dispatch(GameMenuEvent(GameMenuEvent::REFRESH)); });
    addViewListener(SettingPopup::REQUEST_USER_RESET,
                    [this] { dispatch(AccountResetEvent(AccountResetEvent::REQUEST_ACCOUNT_RESET)); });
    addContextListener(GameServicesAuthEvent::ALREADY_AUTH, [this] { view().alreadyUsingGameService(); });
    addContextListener(GameServicesAuthEvent::AUTH_UNSUPPORTED, [this] { view().gameServicesNotSupported(); });
}

} // namespace tarrowind
