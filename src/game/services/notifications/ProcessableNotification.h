#pragma once

#include "base/Object.h"
#include "proto/Notifications.h"

namespace tarrowind {

/// One notification from the server; as it stands, a plain message. Its two marks are the player's
/// cookies, so they outlast a restart.
class ProcessableNotification : public Object {
public:
    explicit ProcessableNotification(proto::NotificationTO notification);

    /// Makes the class that goes with the notification's kind.
    static std::shared_ptr<ProcessableNotification> create(const proto::NotificationTO& notification);

    const proto::NotificationTO& getNotificationTO() const { return _notification; }

    void markAsRead();
    /// What must happen on arrival, once only.
    void preProcessNotification();
    /// What happens when the player claims it. Call `NotificationManager`'s, which also tells the server.
    void processNotification();

protected:
    virtual void preProcess() {}
    virtual void process() {}

private:
    std::string cookieName(std::string_view mark) const;
    bool hasMark(const char* mark) const;

    proto::NotificationTO _notification;
    bool _read;
    bool _preProcessed;
};

} // namespace tarrowind
