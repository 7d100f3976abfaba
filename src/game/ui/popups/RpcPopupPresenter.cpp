/*
 * Turns the request manager's notices into popups and hands them to the popup manager. All three
 * kinds stay on top: the first is told to here, the other two see to it in their constructors.
 */
#include "game/ui/popups/RpcPopupPresenter.h"

#include "game/ui/popups/ErrorPopup.h"
#include "game/ui/popups/VersionUpgradePopup.h"

namespace tarrowind {

void RpcPopupPresenter::showErrorPopup(const ErrorNotice& notice, Callback<> onClosed)
{
    // The button is a must here: without it the player could not close the popup, and `onClosed`
    // would wait in vain.
    const auto popup = make<ErrorPopup>(notice.title, notice.message, true, notice.buttonText, notice.imagePath);
    // The game waits on its answer: no later popup may hide it.
    popup->setStaysOnTop(true);
    popup->addEventListenerOnce(PopupBase::POP_UP_CLOSE, *popup, [onClosed] { onClosed(); });
    PopUpManager::instance().addPopUp(popup);
}

void RpcPopupPresenter::showRpcErrorPopup(const ErrorNotice& notice)
{
    PopUpManager::instance().addPopUp(
        make<RpcErrorPopup>(notice.title, notice.message, true, notice.buttonText, notice.imagePath));
}

void RpcPopupPresenter::showVersionUpgradePopup()
{
    PopUpManager::instance().addPopUp(make<VersionUpgradePopup>());
}

} // namespace tarrowind
