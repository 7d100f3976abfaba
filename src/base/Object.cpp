/*
 * Ties an object's life to a shared `Handle` and puts off its deletion to `freeReleased`. A
 * `Birth` lends a handle to the object constructed under it, and `adopt` makes that handle count.
 * When the last reference goes, the handle ends the object and queues it, so its memory outlasts
 * code that is still running in it.
 */
#include "base/Object.h"

#include "base/Callback.h"
#include "base/TypeName.h"

#include <stdexcept>
#include <vector>

namespace tarrowind {

namespace {

struct Registry {
    detail::Birth* birth = nullptr;
    Object* firstLive = nullptr;
    std::size_t liveCount = 0;
    std::vector<Object*> releasedObjects;
    std::vector<std::unique_ptr<detail::Callable>> releasedCallables;
};

/// Never destroyed: statics may still let go of objects while the process exits.
Registry& registry()
{
    static auto* const instance = new Registry;
    return *instance;
}

} // namespace

namespace detail {

/// What the shared pointers really count. Its end releases the object instead of deleting it.
struct Handle {
    Object* object = nullptr;

    ~Handle()
    {
        // Null until `adopt`, so a constructor that throws leaves nothing to release.
        if (object)
            object->onLastReferenceGone();
    }
};

// Births nest: a constructor may make further objects, and each `Birth` puts the outer one back
// when it ends.
Birth::Birth() : _handle(std::make_shared<Handle>()), _outer(std::exchange(registry().birth, this)) {}

Birth::~Birth()
{
    registry().birth = _outer;
}

std::shared_ptr<void> Birth::adopt(Object& object)
{
    _handle->object = &object;
    object._handle = _handle;
    object._life = Object::Life::Shared;
    return _handle;
}

std::shared_ptr<void> handleOf(Object& object)
{
    if (auto handle = object._handle.lock())
        return handle;
    if (object._life == Object::Life::Unshared)
        throw std::logic_error(typeName(typeid(object)) + " was not made by make<T>() and cannot be shared");
    // The destructor is already running, so a new handle would outlive its object.
    if (object._life == Object::Life::Dying)
        return nullptr;

    // A released object's running handler hands it on. Its callbacks stay stopped; its memory stays too.
    auto handle = std::make_shared<Handle>();
    handle->object = &object;
    object._handle = handle;
    return handle;
}

void freeAfterTurn(std::unique_ptr<Callable> callable)
{
    registry().releasedCallables.push_back(std::move(callable));
}

} // namespace detail

Object::Object()
{
    auto& all = registry();
    // The first `Object` constructed takes the handle. A base is constructed before the members,
    // so an `Object` held as a member gets none.
    if (all.birth && !std::exchange(all.birth->_claimed, true))
        _handle = all.birth->_handle;

    _nextLive = std::exchange(all.firstLive, this);
    if (_nextLive)
        _nextLive->_previousLive = this;
    ++all.liveCount;
}

Object::~Object()
{
    auto& all = registry();
    (_previousLive ? _previousLive->_nextLive : all.firstLive) = _nextLive;
    if (_nextLive)
        _nextLive->_previousLive = _previousLive;
    --all.liveCount;
}

void Object::dispose()
{
    // Set before `onDispose`, so that a call from inside it returns at once.
    if (std::exchange(_disposed, true))
        return;
    try {
        onDispose();
    } catch (...) {
        end();
        throw;
    }
    end();
}

void Object::onLastReferenceGone()
{
    end();
    // A released object that was handed on can lose its last reference again before it is freed;
    // queueing it twice would delete it twice.
    if (std::exchange(_life, Life::Released) != Life::Released)
        registry().releasedObjects.push_back(this);
}

void freeReleased()
{
    // Each destructor may release more.
    auto& all = registry();
    while (!all.releasedObjects.empty() || !all.releasedCallables.empty()) {
        // Both queues are taken whole, because destructors may add to them meanwhile.
        std::exchange(all.releasedCallables, {}).clear();
        for (Object* object : std::exchange(all.releasedObjects, {})) {
            // Handed on since its release: it stays, and losing its last reference later queues it
            // anew.
            if (!object->_handle.expired()) {
                object->_life = Object::Life::Shared;
                continue;
            }
            object->_life = Object::Life::Dying;
            delete object;
        }
    }
}

std::size_t liveObjectCount()
{
    return registry().liveCount;
}

std::map<std::string, int> liveObjectsByClass()
{
    std::map<std::string, int> counts;
    for (const Object* object = registry().firstLive; object; object = object->_nextLive)
        ++counts[typeName(typeid(*object))];
    return counts;
}

} // namespace tarrowind
