/*
 * Adapts the general popup manager to the game: it supplies a black overlay, announces each
 * popup's opening and closing with bubbling events, keeps certain popups above the others and can
 * close all of them at once.
 */
#include "game/ui/popups/CustomPopUpManager.h"

#include "engine/display/Quad.h"
#include "game/core/Debug.h"
#include "game/core/SingletonBase.h"
#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

CustomPopUpManager::CustomPopUpManager()
{
    setOverlayFactory([] {
        auto overlay = make<Quad>(OVERLAY_SIZE, OVERLAY_SIZE, 0x000000);
        overlay->setAlpha(OVERLAY_ALPHA);
        return overlay;
    });
}

CustomPopUpManager& CustomPopUpManager::instance()
{
    // Throws std::bad_cast if the shared manager is of another class.
    return dynamic_cast<CustomPopUpManager&>(PopUpManager::instance());
}

void CustomPopUpManager::removeAllPopups()
{
    if (popUps().empty())
        return;

    // A close listener may open another popup, and may throw.
    struct Restore {
        bool& flag;
        bool value;
        // Puts back the earlier value rather than false, even after an exception. A call nested in
        // another therefore leaves the flag set for the outer one.
        ~Restore() { flag = value; }
    } restore{_isRemovingAll, std::exchange(_isRemovingAll, true)};
    // The list is fetched again after each removal, so a popup that a listener opens meanwhile is
    // closed as well. The loop ends only when none is open.
    for (auto open = popUps(); !open.empty(); open = popUps())
        removePopUp(*open.front(), true);
    Debug::log("Closed all popups");
}

const Control* CustomPopUpManager::popUpToStayUnder(const Control& popUp) const
{
    const auto staysOnTop = [](const Control& open) {
        // Null for a control that is no PopupBase, which then counts as not staying on top.
        const auto* popup = dynamic_cast<const PopupBase*>(&open);
        return popup && popup->staysOnTop();
    };
    // Another that stays on top goes above those before it, as usual.
    if (staysOnTop(popUp))
        return nullptr;
    for (const auto& open : popUps()) {
        // The popup being placed may already be in the list and must not be told to stay under
        // itself.
        if (open.get() != &popUp && staysOnTop(*open))
            return open.get();
    }
    return nullptr;
}

void CustomPopUpManager::onPopUpAdded(Control& popUp)
{
    Debug::log("Adding popup " + getClassName(popUp) + " Total open popups: " + std::to_string(popUpCount()));
    popUp.dispatchEvent(Event(PopupBase::POP_UP_OPEN, Event::BUBBLES));
}

void CustomPopUpManager::onPopUpClosing(Control& popUp)
{
    popUp.dispatchEvent(Event(PopupBase::POP_UP_CLOSE, Event::BUBBLES));
    Debug::log("Popup removed: " + getClassName(popUp));
}

void CustomPopUpManager::onPopUpGone(Control&)
{
    // Closing one of two popups announces nothing here; the event is sent once none is showing,
    // and only if there is a root to send it.
    if (const auto layer = root(); layer && !isShowingPopUp())
        layer->dispatchEvent(Event(ALL_POP_UPS_CLOSED));
    Debug::log("Popup removed from Stage. Total open popups: " + std::to_string(popUpCount()));
}

} // namespace tarrowind
