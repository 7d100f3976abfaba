/*
 * Builds an error popup whose button offers a retry, and ties the retry to the popup's closing
 * event instead of to the button.
 */
#include "game/ui/popups/RetryPopup.h"

#include "engine/ui/PopUpManager.h"
#include "game/model/content/Localization.h"
#include "game/ui/popups/ErrorPopup.h"

namespace tarrowind {

void showRetryPopup(const std::string& title, const std::string& message, Callback<> retry)
{
    const auto popup = make<ErrorPopup>(title, message, true, Localization::getText("retry"));
    // Listens once, so one popup causes at most one retry.
    popup->addEventListenerOnce(PopupBase::POP_UP_CLOSE, *popup, [retry] { retry(); });
    PopUpManager::instance().addPopUp(popup);
}

} // namespace tarrowind
