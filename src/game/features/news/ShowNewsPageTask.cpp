/*
 * Decides on menu entry whether the news page opens, then holds the task open until that page
 * closes. Refusals and the close both end in completeSoon(), so completion arrives by timer, after
 * execute() has returned.
 */
#include "game/features/news/ShowNewsPageTask.h"

#include "base/Numbers.h"
#include "game/clocks/GameClock.h"
#include "game/core/GameMonitor.h"
#include "game/features/news/NewsPopUp.h"
#include "game/transfer/LocalStorage.h"

#include <cmath>

namespace tarrowind {

void ShowNewsPageTask::execute()
{
    if (GameMonitor::isInTutorial()) {
        completeSoon();
        return;
    }
    const auto stored = LocalStorage::retrieveMessage(LocalStorage::PREF_LAST_SEEN_NEWS);
    double lastSeen = stored ? parseNumber(*stored) : 0;
    // An infinite time would make the difference below minus infinity and keep the page away for
    // good.
    if (!std::isfinite(lastSeen))
        lastSeen = 0;
    const double now = GameClock::instance().serverTime();
    if (now - lastSeen <= INTERVAL) {
        completeSoon();
        return;
    }

    // Stored before the page opens, so a page that fails to load still counts as shown.
    LocalStorage::storeMessage(LocalStorage::PREF_LAST_SEEN_NEWS, numberText(now));
    _popup = PopUpManager::instance().addPopUp(make<NewsPopUp>());
    _popup->addEventListenerOnce(PopupBase::POP_UP_CLOSE, *this, [this](const Event&) {
        _popup.reset();
        completeSoon();
    });
}

void ShowNewsPageTask::completeSoon()
{
    _delay = setTimeout(*this, COMPLETION_DELAY, [this] { dispatchCompleteSignal(); });
}

} // namespace tarrowind
