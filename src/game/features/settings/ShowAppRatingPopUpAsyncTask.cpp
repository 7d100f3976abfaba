/*
 * Consults the rating model and the tutorial state before opening anything. Both paths end in one
 * complete signal, without which a sequence waiting for this task could not go on.
 */
#include "game/features/settings/ShowAppRatingPopUpAsyncTask.h"

#include "game/core/GameMonitor.h"
#include "game/features/settings/rating/AppRatingPopUp.h"
#include "game/model/AppRatingModel.h"

namespace tarrowind {

void ShowAppRatingPopUpAsyncTask::execute()
{
    if (!_model->shouldShowPopup() || GameMonitor::isInTutorial()) {
        dispatchCompleteSignal();
        return;
    }
    _popup = PopUpManager::instance().addPopUp(make<AppRatingPopUp>());
    _popup->addEventListenerOnce(PopupBase::POP_UP_CLOSE, *this, [this](const Event&) {
        _popup.reset();
        dispatchCompleteSignal();
    });
}

} // namespace tarrowind
