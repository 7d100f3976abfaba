#include "game/services/notifications/NotificationManager.h"

#include "game/core/Debug.h"
#include "game/core/GameMonitor.h"
#include "game/events/SceneTransferCompleteEvent.h"
#include "game/model/audits/PlayerAudits.h"
#include "game/model/player/AccountManager.h"
#include "game/rpc/RequestManager.h"
#include "game/services/notifications/ProcessableNotification.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace tarrowind {

void NotificationManager::postConstruct()
{
    addContextListener(SceneTransferCompleteEvent::TYPE, &NotificationManager::onSceneSwitched);
    AccountManager::instance().accountChanged.add(*this, &NotificationManager::onAccountChanged);
}

void NotificationManager::handleNotifications(const proto::List<proto::NotificationTO>& notifications)
{
    _newlyWaiting = 0;
    if (GameMonitor::currentSceneName() == "PRELOADER" || !AccountManager::instance().player()) {
        _waiting.insert(_waiting.end(), notifications.begin(), notifications.end());
        _newlyWaiting = notifications.size();
        return;
    }
    // A claimed one is not announced again.
    std::size_t last = notifications.size();
    while (last > 0 && _processed.contains(notifications[last - 1].sequencedTimestamp))
        --last;
    _lastAnnounced = last == 0 ? 0 : last - 1;
    for (_announcing = 0; _announcing < notifications.size(); ++_announcing)
        hold(notifications[_announcing]);
    _announcing = _lastAnnounced = 0;
    letTheOldestGo();
}

void NotificationManager::hold(const proto::NotificationTO& message)
{
    // A late reply can bring again what was claimed already: it is neither stored nor shown a second time.
    if (_processed.contains(message.sequencedTimestamp))
        return;
    const auto notification = ProcessableNotification::create(message);
    if (_store.try_emplace(message.sequencedTimestamp, notification).second)
        notification->preProcessNotification();
    GameMonitor::newNotificationMessageSignal().dispatch(*notification);
}

void NotificationManager::letTheOldestGo()
{
    if (_store.size() <= MAX_HELD)
        return;
    std::vector<Store::iterator> held;
    held.reserve(_store.size());
    for (auto each = _store.begin(); each != _store.end(); ++each)
        held.push_back(each);
    // As the mail box orders them: by their time, then by their key.
    const auto older = [](Store::iterator one, Store::iterator other) {
        return std::pair(one->second->getNotificationTO().timestamp, std::string_view(one->first)) <
               std::pair(other->second->getNotificationTO().timestamp, std::string_view(other->first));
    };
    const auto excess = static_cast<std::ptrdiff_t>(_store.size() - MAX_HELD);
    std::ranges::nth_element(held, held.begin() + excess, older);
    Debug::logWarning(fmt::format("Letting the {} oldest of {} notifications go: at most {} are held", excess,
                                  _store.size(), MAX_HELD));
    // All are out of the store before anyone hears of one.
    std::vector<std::shared_ptr<ProcessableNotification>> gone;
    gone.reserve(static_cast<std::size_t>(excess));
    for (const auto each : std::span(held).first(static_cast<std::size_t>(excess)))
        gone.push_back(std::move(_store.extract(each).mapped()));
    for (const auto& notification : gone)
        GameMonitor::notificationMessageRemovedSignal().dispatch(notification.get());
}

void NotificationManager::processNotification(ProcessableNotification& notification)
{
    const auto& id = notification.getNotificationTO().sequencedTimestamp;
    if (!_store.contains(id))
        return;

    ProcessNotificationAuditCommand audit(id);
    audit.validationBefore();
    notification.processNotification();
    audit.validationAfter();
    RequestManager::instance().sendAuditChange(audit);

    rememberClaim(id);
    const auto held = _store.extract(id);
    GameMonitor::notificationMessageRemovedSignal().dispatch(&notification);
}

void NotificationManager::rememberClaim(const std::string& id)
{
    forgetClaim(id);
    _processed.emplace(id, ++_claims);
    _processedInOrder.emplace(_claims, id);
    if (_processed.size() > MAX_CLAIMS_KEPT)
        forgetClaim(std::string(_processedInOrder.begin()->second));
}

void NotificationManager::forgetClaim(const std::string& id)
{
    if (const auto found = _processed.find(id); found != _processed.end()) {
        _processedInOrder.erase(found->second);
        _processed.erase(found);
    }
}

void NotificationManager::clearAllNotificationsWithoutProcessing()
{
    _store.clear();
    GameMonitor::notificationMessageRemovedSignal().dispatch(nullptr);
}

void NotificationManager::onSceneSwitched(const SceneTransferCompleteEvent& event)
{
    if (event.newScene != "GAME_MENU")
        return;
    // What the login and the sync bring is all that the server still holds unclaimed: a claim among them lost its
    // acknowledgement with the changes that a reload dropped, and is held again. The others stay claimed.
    for (const auto& notification : _waiting)
        forgetClaim(notification.sequencedTimestamp);
    handleNotifications(std::exchange(_waiting, {}));
}

void NotificationManager::onAccountChanged()
{
    // Those of the login's own reply are already the new account's.
    _waiting.erase(_waiting.begin(), _waiting.end() - static_cast<std::ptrdiff_t>(_newlyWaiting));
    _processed.clear();
    _processedInOrder.clear();
    clearAllNotificationsWithoutProcessing();
}

} // namespace tarrowind
