#pragma once

#include "engine/ui/scrolling/List.h"
#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

class ProcessableNotification;

/// Every notification that waits to be claimed, the newest first. A row opens its letter in place of the box. A letter
/// that comes or goes while the box is open takes or leaves its own place; those of one reply are placed together.
class MailBoxPopup : public PopupBase {
public:
    using Letters = List<std::shared_ptr<ProcessableNotification>>;

    MailBoxPopup();

    /// The store's notifications, the newest first.
    static std::vector<std::shared_ptr<ProcessableNotification>> letters();

protected:
    void onInitialize() override;

private:
    void onArrived(ProcessableNotification& letter);
    void onRemoved(ProcessableNotification* letter);
    void placeArrived();
    void onSelectionChanged();

    std::shared_ptr<Letters> _list;
    /// Those of the reply under way, until its last is announced.
    std::vector<std::shared_ptr<ProcessableNotification>> _arrived;
};

} // namespace tarrowind
