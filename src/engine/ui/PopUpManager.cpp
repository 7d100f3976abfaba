/*
 * Keeps a list of the open popups, each with its overlay and its listeners, and mirrors it in the
 * children of one root container. Opening runs through stacking, listing, listening, adding,
 * validating and placing, in that order. A popup leaves the list through `forget()`, whose result
 * tells the caller whether it was the one to take it off and so has to announce it. Hooks and
 * events may call back into the manager in the middle of a step, so the code looks the popup up
 * again after such calls.
 */
#include "engine/ui/PopUpManager.h"

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/layout/Placement.h"

#include <algorithm>
#include <stdexcept>

namespace tarrowind {

// Shared, so that a method which has found an entry can go on using it, and the popup in it, after
// `forget()` has erased it from the list.
struct PopUpManager::Entry {
    explicit Entry(Owner& manager) : listeners(manager) {}

    std::shared_ptr<Control> popUp;
    std::shared_ptr<DisplayObject> overlay;
    Scope listeners;
    bool isCentered = false;
    bool isClosing = false;
};

namespace {

std::shared_ptr<PopUpManager>& installedPopUpManager()
{
    // Never destroyed: at exit, the objects that it would let go of may have lost their world.
    static auto* manager = new std::shared_ptr<PopUpManager>;
    return *manager;
}

std::shared_ptr<DisplayObject> createInvisibleOverlay()
{
    auto overlay = make<Quad>(1, 1);
    overlay->setAlpha(0);
    return overlay;
}

} // namespace

PopUpManager& PopUpManager::instance()
{
    if (!installedPopUpManager())
        throw std::logic_error("No popup manager is installed");
    return *installedPopUpManager();
}

bool PopUpManager::isInstalled()
{
    return installedPopUpManager() != nullptr;
}

void PopUpManager::install(std::shared_ptr<PopUpManager> manager)
{
    installedPopUpManager() = std::move(manager);
}

void PopUpManager::setRoot(const std::shared_ptr<Container>& root)
{
    if (root == _root.lock())
        return;
    _root = root;
    // Without a root, the open popups stay listed, and move once another root is set.
    if (!root)
        return;

    // In the order of opening, each finds again the place that it was given.
    for (const auto& entry : std::vector(_entries)) {
        // The move may take the popup off its old stage. Were the listeners still on, the one for
        // that event would forget the popup.
        entry->listeners.reset();
        int index = stackIndex(*entry, *root);
        if (entry->overlay)
            root->addChildAt(entry->overlay, index++);
        root->addChildAt(entry->popUp, index);
        watch(*entry);
        place(*entry);
    }
}

void PopUpManager::open(const std::shared_ptr<Control>& popUp, bool modal, bool centered,
                        const OverlayFactory& overlayFactory)
{
    const auto root = _root.lock();
    if (!root)
        throw std::logic_error("The popup manager has no root");
    // A popup that is still closing counts as open here, and a second call does not change how the
    // first one showed it.
    if (isPopUp(*popUp))
        return;
    // Comes before the index is worked out: a popup that is already a child of the root would
    // otherwise be counted, and shift the place by one.
    popUp->removeFromParent();

    const auto entry = std::make_shared<Entry>(*this);
    entry->popUp = popUp;
    entry->isCentered = centered;
    int index = stackIndex(*entry, *root);
    if (modal) {
        const OverlayFactory& factory = overlayFactory ? overlayFactory : _overlayFactory;
        // With three children in the root and nothing to stay under, the overlay goes in at 3 and
        // the popup at 4.
        entry->overlay = root->addChildAt(factory ? factory() : createInvisibleOverlay(), index++);
    }
    // Listed before it is added, so that code run by the popup's arrival already finds it with
    // `isPopUp()` and can close it with `removePopUp()`.
    _entries.push_back(entry);
    watch(*entry);

    // Any of its own hooks may close it again.
    try {
        root->addChildAt(popUp, index);
        popUp->validate();
    } catch (...) {
        // Its overlay would lock the screen for good.
        removePopUp(*popUp, true);
        throw;
    }
    // If it was closed while being added or validated, its arrival is not announced.
    if (!isPopUp(*popUp))
        return;
    place(*entry);
    onPopUpAdded(*popUp);
}

int PopUpManager::stackIndex(const Entry& entry, const Container& root) const
{
    const Control* above = popUpToStayUnder(*entry.popUp);
    // A popup that is named to stay under itself is treated as if none had been named.
    const auto kept = above && above != entry.popUp.get() ? find(*above) : nullptr;
    // One that has not come back to this root yet is not in the way.
    if (!kept || kept->popUp->parent() != &root)
        return root.numChildren();
    // The overlay's index comes first, so that the newcomer goes beneath the pair. With the game
    // at 0, the overlay at 1 and the kept popup at 2, this gives 1; a modal newcomer then takes 1
    // and 2 and pushes the pair to 3 and 4.
    return root.getChildIndex(kept->overlay && kept->overlay->parent() == &root ? *kept->overlay : *kept->popUp);
}

void PopUpManager::watch(Entry& entry)
{
    Control& popUp = *entry.popUp;
    // The handlers hold bare references to the popup and the entry. `forget()` resets the scope as
    // it drops the entry, which ends them in time.
    popUp.addEventListener(Event::REMOVED_FROM_STAGE, entry.listeners, [this, &popUp] {
        if (forget(popUp))
            onPopUpGone(popUp);
    });
    popUp.disposing.add(entry.listeners, [this, &popUp] { removePopUp(popUp); });
    popUp.resized.add(entry.listeners, [this, &entry] { place(entry); });
    if (Stage* stage = root()->stage())
        stage->resized.add(entry.listeners, [this, &entry] { place(entry); });
}

void PopUpManager::place(const Entry& entry) const
{
    const auto root = _root.lock();
    const Stage* stage = root ? root->stage() : nullptr;
    if (!stage)
        return;

    // The root may be moved or scaled on the stage, so the stage's area is turned into the root's
    // coordinates. Under a root scaled by 2, a stage of 800 by 600 becomes 400 by 300.
    const Rect screen = stage->transformTo(root.get()).apply(Rect{0, 0, stage->stageWidth(), stage->stageHeight()});
    if (entry.overlay) {
        entry.overlay->setSize(screen.width, screen.height);
        moveBox(*entry.overlay, {screen.x, screen.y});
    }
    if (entry.isCentered) {
        const Rect box = entry.popUp->bounds();
        // A box of 101 by 50 on a screen of 400 by 300 gets the corner (149.5, 125), which is
        // rounded to (150, 125).
        const Point corner = screen.center() - Point{box.width / 2, box.height / 2};
        moveBox(*entry.popUp, {roundHalfUp(corner.x), roundHalfUp(corner.y)});
    }
}

void PopUpManager::removePopUp(Control& popUp, bool dispose)
{
    // This copy keeps the popup alive to the end of the method, even if the list held the last
    // other reference.
    const auto entry = find(popUp);
    // The flag is set and tested in one go, so a call from within `onPopUpClosing()` or a later
    // hook ends here.
    if (!entry || std::exchange(entry->isClosing, true))
        return;

    onPopUpClosing(popUp);
    // False if the closing hook made the popup leave by another route, which has announced it by
    // then. Since `forget()` drops the listeners, the removal below does not announce it twice.
    if (forget(popUp)) {
        popUp.removeFromParent();
        onPopUpGone(popUp);
    }
    if (dispose)
        popUp.dispose();
}

/// Takes the popup off the list, and its overlay away. False if that has been done.
bool PopUpManager::forget(const Control& popUp)
{
    const auto entry = find(popUp);
    if (!entry)
        return false;
    // Off the list first: whatever the overlay's removal sets off already finds the popup gone.
    std::erase(_entries, entry);
    entry->listeners.reset();
    if (entry->overlay)
        entry->overlay->removeFromParent(true);
    return true;
}

std::shared_ptr<PopUpManager::Entry> PopUpManager::find(const Control& popUp) const
{
    const auto found = std::ranges::find(_entries, &popUp, [](const auto& entry) { return entry->popUp.get(); });
    return found == _entries.end() ? nullptr : *found;
}

bool PopUpManager::isPopUp(const Control& popUp) const
{
    return find(popUp) != nullptr;
}

std::vector<std::shared_ptr<Control>> PopUpManager::popUps() const
{
    std::vector<std::shared_ptr<Control>> open;
    for (const auto& entry : _entries) {
        if (!entry->isClosing)
            open.push_back(entry->popUp);
    }
    return open;
}

std::shared_ptr<DisplayObject> PopUpManager::overlayOf(const Control& popUp) const
{
    const auto entry = find(popUp);
    return entry ? entry->overlay : nullptr;
}

void PopUpManager::onDispose()
{
    // The newest goes first, without the closing and gone hooks. The list is read afresh each
    // time, as disposing of one popup may close others.
    while (!_entries.empty()) {
        const auto popUp = _entries.back()->popUp;
        forget(*popUp);
        popUp->removeFromParent(true);
    }
    Object::onDispose();
}

} // namespace tarrowind
