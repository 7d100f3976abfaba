#pragma once

#include "base/Owner.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace tarrowind {

class Object;

namespace detail {

struct Handle;

/// Spans one `make<T>()`, so that the new object can be shared from inside its own constructor.
class Birth {
public:
    Birth();
    Birth(const Birth&) = delete;
    ~Birth();

    std::shared_ptr<void> adopt(Object& object);

private:
    friend class tarrowind::Object;

    std::shared_ptr<Handle> _handle;
    Birth* _outer;
    bool _claimed = false;
};

std::shared_ptr<void> handleOf(Object& object);

} // namespace detail

/// Base of the shared objects (views, tasks, commands, mediators, fighters, cards, textures), all made
/// by `make<T>()` on the game's thread. When the last reference goes, the object's callbacks stop at
/// once but its memory stays until the loop's turn ends: `this` is safe for the rest of any handler.
class Object : public Owner {
public:
    Object();
    virtual ~Object();

    /// Runs `onDispose()`, then stops the object's callbacks for good. A second call does nothing.
    void dispose();
    bool isDisposed() const { return _disposed; }

protected:
    /// Frees resources, leaving an object that is harmless to touch. Overrides end by calling their base.
    virtual void onDispose() {}

private:
    friend class detail::Birth;
    friend struct detail::Handle;
    friend std::shared_ptr<void> detail::handleOf(Object&);
    friend void freeReleased();
    friend std::map<std::string, int> liveObjectsByClass();

    enum class Life : unsigned char { Unshared, Shared, Released, Dying };

    void onLastReferenceGone();

    std::weak_ptr<detail::Handle> _handle;
    Object* _previousLive = nullptr;
    Object* _nextLive = nullptr;
    Life _life = Life::Unshared;
    bool _disposed = false;
};

template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args)
{
    static_assert(std::is_base_of_v<Object, T>, "make<T>() is for classes derived from Object");
    detail::Birth birth;
    T* object = new T(std::forward<Args>(args)...);
    return std::shared_ptr<T>(birth.adopt(*object), object);
}

/// Another reference to an object that `make<T>()` made: `shared(*this)`. Works in constructors too.
template <class T>
std::shared_ptr<T> shared(T& object)
{
    auto handle = detail::handleOf(object);
    return handle ? std::shared_ptr<T>(handle, &object) : nullptr;
}

template <class T>
std::weak_ptr<T> weak(T& object)
{
    return shared(object);
}

/// Frees the objects and callbacks that were let go. The loop calls it between turns, never a handler.
void freeReleased();

/// How many objects exist, so that a test can show that nothing was left behind.
std::size_t liveObjectCount();

/// The same count by class, to see what was.
std::map<std::string, int> liveObjectsByClass();

} // namespace tarrowind
