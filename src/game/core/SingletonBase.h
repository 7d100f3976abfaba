#pragma once

#include "base/EventDispatcher.h"
#include "base/TypeName.h"

#include <stdexcept>

namespace tarrowind {

/// Base of the process-wide singletons: the first living object of class `T` is its `instance()`.
template <class T, class Base = EventDispatcher>
class SingletonBase : public Base {
public:
    /// Null when there is none.
    static T* getInstance() { return _first && _first->isAlive() ? static_cast<T*>(_first) : nullptr; }

    static T& instance()
    {
        if (T* first = getInstance())
            return *first;
        throw std::logic_error("There is no " + typeName(typeid(T)));
    }

protected:
    SingletonBase()
    {
        if (!_first || !_first->isAlive())
            _first = this;
    }

    ~SingletonBase() override
    {
        if (_first == this)
            _first = nullptr;
    }

private:
    static inline SingletonBase* _first = nullptr;
};

/// The name of an object's own class, for log lines.
template <class T>
std::string getClassName(const T& object)
{
    return typeName(typeid(object));
}

} // namespace tarrowind
