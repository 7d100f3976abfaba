#pragma once

#include "engine/context/Actor.h"
#include "game/core/SingletonBase.h"
#include "proto/Notifications.h"

#include <map>

namespace tarrowind {

class ProcessableNotification;
struct SceneTransferCompleteEvent;

/// Holds the server's notifications until the player claims them; `GameMonitor` announces each change.
class NotificationManager : public SingletonBase<NotificationManager, Actor> {
public:
    using Store = std::map<std::string, std::shared_ptr<ProcessableNotification>>;

    /// The most held at once, as many as one reply may bring. Past it the oldest are let go: the server still holds
    /// them, and the next login brings them again.
    static constexpr std::size_t MAX_HELD = 1000;
    /// The most claims of this run that are remembered.
    static constexpr std::size_t MAX_CLAIMS_KEPT = 2 * MAX_HELD;

    /// By their `sequencedTimestamp`.
    const Store& notifications() const { return _store; }
    int notificationCount() const { return static_cast<int>(_store.size()); }

    /// Takes those of one reply. While the game is loading they wait for the menu.
    void handleNotifications(const proto::List<proto::NotificationTO>& notifications);
    /// While the notifications of one list are announced: whether another of them will be announced after this one,
    /// so that a banner, which the next would replace at once, need not be made.
    bool announcesMoreOfItsList() const { return _announcing < _lastAnnounced; }
    /// Applies a held notification's effect and tells the server; does nothing for any other.
    void processNotification(ProcessableNotification& notification);
    void clearAllNotificationsWithoutProcessing();

protected:
    void postConstruct() override;

private:
    void hold(const proto::NotificationTO& notification);
    void letTheOldestGo();
    void rememberClaim(const std::string& id);
    void forgetClaim(const std::string& id);
    void onSceneSwitched(const SceneTransferCompleteEvent& event);
    void onAccountChanged();

    Store _store;
    /// The keys claimed in this run, which a late reply must not bring back, with the order of their claims. Past
    /// `MAX_CLAIMS_KEPT` the earliest are let go: no reply comes so late.
    std::map<std::string, std::uint64_t, std::less<>> _processed;
    std::map<std::uint64_t, std::string> _processedInOrder;
    std::uint64_t _claims = 0;
    proto::List<proto::NotificationTO> _waiting;
    /// How many of the waiting ones came with the latest reply.
    std::size_t _newlyWaiting = 0;
    /// The places in the list under way of the one being announced and of the last that will be.
    std::size_t _announcing = 0;
    std::size_t _lastAnnounced = 0;
};

} // namespace tarrowind
