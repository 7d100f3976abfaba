#pragma once

#include "engine/ui/PopUpManager.h"

namespace tarrowind {

/// The game's popup manager: it dims what lies under a modal popup, and announces openings and closings. A popup
/// that stays on top (`PopupBase::staysOnTop()`) keeps those opened after it beneath it and its overlay.
class CustomPopUpManager : public PopUpManager {
public:
    /// On the root, when the last popup has left the stage.
    static constexpr EventType<Event> ALL_POP_UPS_CLOSED{"CustomPopUpManager.ALL_POP_UPS_CLOSED"};

    CustomPopUpManager();

    /// The installed manager. Throws if there is none of this class.
    static CustomPopUpManager& instance();

    /// Removes and disposes them, oldest first. Only a reload does this.
    void removeAllPopups();
    /// True for the listeners of the closings that `removeAllPopups()` causes.
    bool isRemovingAllPopups() const { return _isRemovingAll; }

    bool isShowingPopUp() const { return popUpCount() > 0; }

protected:
    const Control* popUpToStayUnder(const Control& popUp) const override;
    void onPopUpAdded(Control& popUp) override;
    void onPopUpClosing(Control& popUp) override;
    void onPopUpGone(Control& popUp) override;

private:
    static constexpr double OVERLAY_SIZE = 100;
    static constexpr double OVERLAY_ALPHA = 0.6;

    bool _isRemovingAll = false;
};

} // namespace tarrowind
