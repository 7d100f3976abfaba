#pragma once

#include "engine/ui/scrolling/List.h"
#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

class ProcessableNotification;

/// Every notification that waits to be claimed, the newest first. A row opens its letter in place of the box.
class MailBoxPopup : public PopupBase {
public:
    using Letters = List<std::shared_ptr<ProcessableNotification>>;

    MailBoxPopup();

    /// The store's notifications, the newest first.
    static std::vector<std::shared_ptr<ProcessableNotification>> letters();

protected:
    void onInitialize() override;

private:
    void refill();
    void onSelectionChanged();

    std::shared_ptr<Letters> _list;
};

} // namespace tarrowind
