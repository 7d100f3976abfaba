/*
 * Keeps an object's placement, its reasons for not being drawn and its state on the stage. Setters
 * work out derived values at once: the linear part, the translation flag, the unseen bits and the
 * effects flag, so that the walk over the tree only reads them. Geometry queries chain transforms
 * up through the parents. Arrival and departure move `_presence` one step at a time and read it
 * again after calling handlers, since a handler may remove or move the object meanwhile.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

DisplayObject::Extras& DisplayObject::extras()
{
    if (!_extras)
        _extras = std::make_unique<Extras>();
    return *_extras;
}

void DisplayObject::setUnseen(Unseen reason, bool isUnseen)
{
    // The bits are independent: an object both hidden and transparent holds 3, and showing it
    // leaves 2, so it still draws nothing.
    _unseen = static_cast<std::uint8_t>(isUnseen ? _unseen | reason : _unseen & ~reason);
}

void DisplayObject::updateHasEffects()
{
    _hasEffects = _extras && (_extras->filter || _extras->mask);
}

const std::string& DisplayObject::name() const
{
    static const std::string none;
    return _extras ? _extras->name : none;
}

void DisplayObject::setName(std::string name)
{
    // Giving an empty name to an object without extras allocates nothing, but with extras it must
    // overwrite the old name.
    if (_extras || !name.empty())
        extras().name = std::move(name);
}

void DisplayObject::setPivot(double x, double y)
{
    if (_pivot == Point{x, y})
        return;
    _pivot = {x, y};
    updateIsTranslation();
}

void DisplayObject::alignPivot(double across, double down)
{
    const Rect own = boundsIn(this);
    // The position is where the pivot lands in the parent, so changing the pivot alone shifts the
    // picture. Bounds from 10 with width 40 put a centred pivot at 30.
    setPivot(own.x + own.width * across, own.y + own.height * down);
}

void DisplayObject::setScale(double x, double y)
{
    if (_scale == Point{x, y})
        return;
    _scale = {x, y};
    setUnseen(FLATTENED, x == 0 || y == 0);
    updateLinearPart();
}

void DisplayObject::setRotation(double radians)
{
    if (_rotation == radians)
        return;
    _rotation = radians;
    updateLinearPart();
}

void DisplayObject::updateLinearPart()
{
    const double cosine = _rotation == 0 ? 1 : std::cos(_rotation);
    const double sine = _rotation == 0 ? 0 : std::sin(_rotation);
    // Scale applies before rotation. Scale (2, 1) with a quarter turn gives about (0, 2, -1, 0):
    // the object's x axis points down the parent at double length.
    _linear = {_scale.x * cosine, _scale.x * sine, -_scale.y * sine, _scale.y * cosine};
    updateIsTranslation();
}

void DisplayObject::updateIsTranslation()
{
    // `transform()` skips the pivot while this is true, so a change of pivot, scale or rotation
    // must end here.
    _isTranslation = _pivot == Point{} && _scale == Point{1, 1} && _rotation == 0;
}

double DisplayObject::width() const
{
    return bounds().width;
}

double DisplayObject::height() const
{
    return bounds().height;
}

void DisplayObject::setWidth(double width)
{
    // Measured before scaling and turning, so on a turned object `width()` reads back differently.
    // A mirrored object stays mirrored: own width 50, scale -1 and a new width of 100 give scale
    // -2. An own width of zero cannot be scaled to any size and is left alone.
    const double own = localBounds().width;
    if (own != 0 && !std::isnan(width))
        setScaleX((_scale.x < 0 ? -width : width) / own);
}

void DisplayObject::setHeight(double height)
{
    const double own = localBounds().height;
    if (own != 0 && !std::isnan(height))
        setScaleY((_scale.y < 0 ? -height : height) / own);
}

void DisplayObject::setSize(double width, double height)
{
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setAlpha(double alpha)
{
    // NaN fails the comparison too and becomes 0.
    _alpha = alpha > 0 ? std::min(alpha, 1.0) : 0;
    setUnseen(TRANSPARENT, _alpha == 0);
}

void DisplayObject::setVisible(bool visible)
{
    setUnseen(HIDDEN, !visible);
}

const std::shared_ptr<Filter>& DisplayObject::filter() const
{
    static const std::shared_ptr<Filter> none;
    return _extras ? _extras->filter : none;
}

void DisplayObject::setFilter(std::shared_ptr<Filter> filter)
{
    if (_extras || filter)
        extras().filter = std::move(filter);
    updateHasEffects();
}

void DisplayObject::setMask(const Mask& mask)
{
    extras().mask = std::make_unique<Mask>(mask);
    updateHasEffects();
}

void DisplayObject::removeMask()
{
    if (_extras)
        _extras->mask = nullptr;
    updateHasEffects();
}

void DisplayObject::removeFromParent(bool dispose)
{
    if (_parent)
        _parent->removeChild(*this, dispose);
    else if (dispose)
        this->dispose();
}

Matrix DisplayObject::transformTo(const DisplayObject* space) const
{
    Matrix result;
    const DisplayObject* object = this;
    // Stops at `space` if that is this object or an ancestor. Otherwise it runs past the root,
    // whose own transform is included, and the way back down to `space` is the inverse of its path
    // to the root.
    for (; object && object != space; object = object->_parent)
        result = result.then(object->transform());
    const bool reachedSpace = object == space;
    return reachedSpace ? result : result.then(space->transformTo(nullptr).inverted());
}

Rect DisplayObject::bounds() const
{
    return boundsIn(_parent);
}

Rect DisplayObject::boundsIn(const DisplayObject* space) const
{
    return transformTo(space).apply(localBounds());
}

Point DisplayObject::localToGlobal(Point local) const
{
    return transformTo(nullptr).apply(local);
}

Point DisplayObject::globalToLocal(Point global) const
{
    return transformTo(nullptr).inverted().apply(global);
}

bool DisplayObject::admitsTouch(Point local) const
{
    // Only the hidden bit counts here: an object with alpha 0 still takes touches.
    return visible() && _touchable && !isDisposed() && (!mask() || mask()->contains(local));
}

DisplayObject* DisplayObject::hitTest(Point local)
{
    return admitsTouch(local) && localBounds().contains(local) ? this : nullptr;
}

Signal<double>& DisplayObject::enterFrame()
{
    auto& signal = extras().enterFrame;
    // The signal is made at the first request. Off the stage, registering is left to `setStage()`.
    if (!signal) {
        signal = std::make_unique<Signal<double>>();
        if (_stage)
            _stage->addFrameListener(*this);
    }
    return *signal;
}

EventDispatcher* DisplayObject::bubbleParent() const
{
    return _parent;
}

void DisplayObject::onDispose()
{
    setUnseen(DISPOSED, true);
    if (_extras) {
        _extras->filter = nullptr;
        if (_extras->enterFrame)
            _extras->enterFrame->removeAll();
    }
    // The mask outlives disposal, so the flag is worked out again, not just cleared.
    updateHasEffects();
    EventDispatcher::onDispose();
}

void DisplayObject::setStage(Stage* stage)
{
    const bool hasFrameSignal = _extras && _extras->enterFrame;
    // The old stage must drop the listener before the pointer to it is overwritten.
    if (hasFrameSignal && _stage)
        _stage->removeFrameListener(*this);
    _stage = stage;
    // This also tells an announcement still running further up the call stack that it has been
    // overtaken.
    _presence = Presence::Absent;
    if (hasFrameSignal && _stage)
        _stage->addFrameListener(*this);
}

void DisplayObject::setStageOfTree(Stage* stage)
{
    setStage(stage);
    if (const auto* container = asContainer()) {
        for (const auto& child : container->children())
            child->setStageOfTree(stage);
    }
}

void DisplayObject::announceArrival()
{
    if (!_stage || _presence != Presence::Absent)
        return;

    _presence = Presence::Arriving;
    if (!isDisposed())
        onArrival();
    // If `onArrival()` removed the object, the presence is Absent; if it was also put back, the
    // nested call has already reached Present. Either way this call stops, so nothing is announced
    // twice.
    if (_presence != Presence::Arriving)
        return;

    _presence = Presence::Announced;
    if (!isDisposed())
        _stage->objectArrived.dispatch(*this);
    if (_presence != Presence::Announced)
        return;

    _presence = Presence::Present;
    dispatchEvent(Event(Event::ADDED_TO_STAGE));
    if (const auto* container = asContainer()) {
        // Iterates over a copy, since handlers may change the list. A child taken off the stage
        // meanwhile has no stage and returns at once.
        for (const auto& child : Container::Children(container->children()))
            child->announceArrival();
    }
}

void DisplayObject::announceDeparture()
{
    // A nested call made while the removal event is being handled finds Departing, skips the event
    // and finishes the departure; the outer call then sees another state and returns.
    if (_presence != Presence::Absent && _presence != Presence::Departing) {
        _presence = Presence::Departing;
        dispatchEvent(Event(Event::REMOVED_FROM_STAGE));
        // A handler that moved or removed the object has seen the departure through.
        if (_presence != Presence::Departing)
            return;
    }
    if (_presence == Presence::Departing) {
        // Absent is set before the signal so that a handler can start a new arrival. If one does,
        // `onDeparture()` and the clearing of the stage are skipped, as they would undo it.
        _presence = Presence::Absent;
        _stage->objectDeparted.dispatch(*this);
        if (_presence == Presence::Absent)
            onDeparture();
        if (_presence != Presence::Absent)
            return;
    }

    // Off the stage before the children are told, so that nothing their handlers add here arrives.
    setStage(nullptr);
    if (const auto* container = asContainer()) {
        // Stops telling children once a handler has put this object back on a stage, and passes
        // over children that now have another parent.
        for (const auto& child : Container::Children(container->children())) {
            if (!_stage && child->_parent == container)
                child->announceDeparture();
        }
    }
}

} // namespace tarrowind
