/*
 * Collects invalid controls and, on the stage's `layoutPass` signal, draws them and announces the
 * results. Drawing goes first, then `creationComplete`, then `laidOut`; when a listener
 * invalidates something, the next round draws again before announcing more. The lists hold weak
 * references, so waiting does not keep a control alive, and flags on the control stop it from
 * being queued twice for the same thing.
 */
#include "engine/ui/LayoutQueue.h"

#include "engine/display/Stage.h"
#include "engine/ui/Control.h"

#include <algorithm>

namespace tarrowind {

namespace {

/// A change of size climbs one level of the tree each round. What has not settled by then waits a frame.
constexpr int MOST_LAYOUT_ROUNDS = 32;

int depthOf(const DisplayObject& object)
{
    int depth = 0;
    for (const Container* each = object.parent(); each; each = each->parent())
        ++depth;
    return depth;
}

} // namespace

LayoutQueue& LayoutQueue::instance()
{
    static LayoutQueue queue;
    return queue;
}

void LayoutQueue::add(Control& control)
{
    Stage* stage = control.stage();
    if (!stage || control._queued)
        return;
    control._queued = true;
    _invalid.push_back(weak(control));

    if (_watchedStage.lock().get() != stage) {
        _watchedStage = weak(*stage);
        stage->layoutPass.add(*stage, [this] { runPass(); });
    }
}

void LayoutQueue::awaitEndOfPass(Control& control)
{
    if (control.stage() && !std::exchange(control._awaitsLaidOut, true))
        _drawn.push_back(weak(control));
}

void LayoutQueue::runPass()
{
    for (int round = 0; round < MOST_LAYOUT_ROUNDS; ++round) {
        // One kind of work per round, so that the choice is made afresh after each and new invalid
        // controls come before announcements.
        if (!_invalid.empty())
            drawWaiting();
        else if (!_newborn.empty())
            announceCreated();
        else if (!_drawn.empty())
            announceLaidOut();
        else
            return;
    }
    // One restless control must not keep the others from being announced.
    announceCreated();
    announceLaidOut();
}

std::vector<std::shared_ptr<Control>> LayoutQueue::takeFromTheTop(Waiting& waiting)
{
    std::vector<std::pair<int, std::shared_ptr<Control>>> byDepth;
    // The list is emptied first, so what is added meanwhile waits for a later round. The locked
    // pointers keep the controls alive while they are worked on. Sorting stably keeps the queue's
    // order within one depth.
    for (const auto& each : std::exchange(waiting, {})) {
        if (auto control = each.lock())
            byDepth.emplace_back(depthOf(*control), control);
    }
    std::ranges::stable_sort(byDepth, {}, [](const auto& entry) { return entry.first; });

    std::vector<std::shared_ptr<Control>> controls;
    for (auto& [depth, control] : byDepth)
        controls.push_back(std::move(control));
    return controls;
}

void LayoutQueue::drawWaiting()
{
    const auto controls = takeFromTheTop(_invalid);
    for (auto each = controls.begin(); each != controls.end(); ++each) {
        Control& control = **each;
        // Lowered before validate(), so that the control can queue itself again while it draws.
        control._queued = false;
        if (!control.stage())
            continue;
        // A control drawn twice before its announcement is listed twice; announceCreated() skips
        // the repeat by its _created flag.
        if (!control._created)
            _newborn.push_back(*each);
        try {
            control.validate();
        } catch (...) {
            // The rest still have _queued raised, so add() would refuse them; unless put back,
            // they would not be drawn again.
            _invalid.insert(_invalid.end(), each + 1, controls.end());
            throw;
        }
    }
}

void LayoutQueue::announceCreated()
{
    // Children first.
    auto controls = takeFromTheTop(_newborn);
    while (!controls.empty()) {
        // The list runs from the top of the tree down, so taking from its end gives the deepest
        // first.
        const auto control = controls.back();
        controls.pop_back();
        if (!control->stage() || control->isDisposed() || std::exchange(control->_created, true))
            continue;
        try {
            control->creationComplete.dispatch();
        } catch (...) {
            _newborn.insert(_newborn.end(), controls.begin(), controls.end());
            throw;
        }
    }
}

void LayoutQueue::announceLaidOut()
{
    // In the order in which they were drawn: from the top of the tree down.
    auto controls = std::exchange(_drawn, {});
    for (auto each = controls.begin(); each != controls.end(); ++each) {
        const auto control = each->lock();
        // The flag is lowered even for a control that has left the stage, or it could not be
        // listed again after returning. Lowering it before dispatch also lets a listener's change
        // earn a further announcement.
        if (!control || !std::exchange(control->_awaitsLaidOut, false) || !control->stage() || control->isDisposed())
            continue;
        try {
            control->laidOut.dispatch();
        } catch (...) {
            _drawn.insert(_drawn.end(), each + 1, controls.end());
            throw;
        }
    }
}

} // namespace tarrowind
