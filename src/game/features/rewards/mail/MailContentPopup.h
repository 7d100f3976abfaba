#pragma once

#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

class Button;
class ProcessableNotification;

/// One letter: its title, when it came, its message and, for a gift, the gems. Confirm claims it; the close
/// button leaves it in the mail box. Opened from the mail box, it goes back there when it closes.
class MailContentPopup : public PopupBase {
public:
    explicit MailContentPopup(ProcessableNotification& notification, bool backToInbox = false);

    bool backToInbox() const { return _backToInbox; }

protected:
    void onInitialize() override;
    void onDispose() override;

private:
    static constexpr double BOX_WIDTH = 600;
    static constexpr double BOX_HEIGHT = 300;
    static constexpr double TEXT_AREA_WIDTH = 500;
    static constexpr double TEXT_AREA_HEIGHT = 220;
    static constexpr double MESSAGE_WIDTH = 450;

    void onConfirm();
    void closeLetter();

    std::shared_ptr<ProcessableNotification> _notification;
    bool _backToInbox;
    bool _confirmed = false;
    std::shared_ptr<Button> _confirmButton;
};

/// The gems of a gift, as a letter shows them.
class MailReward : public SpriteBase {
public:
    static constexpr double WIDTH = 200;
    static constexpr double HEIGHT = 63;

    explicit MailReward(const ProcessableNotification& notification);

protected:
    void onInitialize() override;

private:
    std::optional<int> _gems;
};

} // namespace tarrowind
