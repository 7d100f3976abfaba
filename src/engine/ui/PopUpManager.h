#pragma once

#include "engine/ui/Control.h"

#include <functional>

namespace tarrowind {

/// Shows popups on top of each other in a root container, each modal one over an overlay of its own that
/// takes the touches which miss it:
///
///     PopUpManager::instance().addPopUp(make<RefillOffer>(price));
///
/// A popup that leaves the stage or is disposed by any other route is cleaned up too. A new popup goes on top of
/// those open, unless a subclass names one that it must stay beneath (`popUpToStayUnder()`).
class PopUpManager : public Object {
public:
    using OverlayFactory = std::function<std::shared_ptr<DisplayObject>()>;

    /// The installed manager. Throws without one.
    static PopUpManager& instance();
    /// False once the game that installed one has begun to close.
    static bool isInstalled();
    /// Null lets go of the former manager.
    static void install(std::shared_ptr<PopUpManager> manager);

    /// The popups that are open move to a new root.
    std::shared_ptr<Container> root() const { return _root.lock(); }
    void setRoot(const std::shared_ptr<Container>& root);

    /// Overlays are stretched to the stage. The default one is invisible.
    void setOverlayFactory(OverlayFactory factory) { _overlayFactory = std::move(factory); }

    /// Initialises and validates the popup at once, and hands it back. A centred popup stays in the middle
    /// of the stage when either is resized. Throws without a root.
    template <class T>
    std::shared_ptr<T> addPopUp(std::shared_ptr<T> popUp, bool modal = true, bool centered = true,
                                const OverlayFactory& overlayFactory = {})
    {
        open(popUp, modal, centered, overlayFactory);
        return popUp;
    }

    /// In this order: `onPopUpClosing()`, removal with the overlay, `onPopUpGone()`, disposal. Does nothing
    /// for a popup that is not open or is already closing.
    void removePopUp(Control& popUp, bool dispose = false);

    bool isPopUp(const Control& popUp) const;
    /// Oldest first. Those that are closing are left out.
    std::vector<std::shared_ptr<Control>> popUps() const;
    /// Those that are closing count.
    int popUpCount() const { return static_cast<int>(_entries.size()); }
    /// Known from the popup's arrival on. Null for a popup that is not modal.
    std::shared_ptr<DisplayObject> overlayOf(const Control& popUp) const;

protected:
    /// An open popup that stays above the one about to open, which then goes in just beneath it and its overlay.
    /// Null, by default, puts the new one on top.
    virtual const Control* popUpToStayUnder(const Control&) const { return nullptr; }
    /// The popup is on the stage and validated.
    virtual void onPopUpAdded(Control&) {}
    /// `removePopUp()` is about to take it off the stage.
    virtual void onPopUpClosing(Control&) {}
    /// By whatever route; it no longer counts.
    virtual void onPopUpGone(Control&) {}

    void onDispose() override;

private:
    struct Entry;

    void open(const std::shared_ptr<Control>& popUp, bool modal, bool centered, const OverlayFactory& overlayFactory);
    std::shared_ptr<Entry> find(const Control& popUp) const;
    /// Where the entry's overlay goes among the root's children, with the popup just above it.
    int stackIndex(const Entry& entry, const Container& root) const;
    void watch(Entry& entry);
    void place(const Entry& entry) const;
    bool forget(const Control& popUp);

    std::weak_ptr<Container> _root;
    OverlayFactory _overlayFactory;
    std::vector<std::shared_ptr<Entry>> _entries;
};

} // namespace tarrowind
