#pragma once

#include "engine/ui/controls/Button.h"

namespace tarrowind {

class Label;
class LayoutGroup;

/// The mail button, with a badge that counts what is unread.
class UnreadNotificationButton : public Button {
public:
    UnreadNotificationButton(const std::string& image, const std::string& pressedImage, const std::string& badgeImage);

    int unreadCount() const { return _unreadCount; }
    void setUnreadCount(int count);

private:
    std::shared_ptr<LayoutGroup> _unreadContainer;
    std::shared_ptr<Label> _notificationCountLabel;
    int _unreadCount = 0;
};

} // namespace tarrowind
