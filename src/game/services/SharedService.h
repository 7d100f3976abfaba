#pragma once

#include "base/Object.h"
#include "base/TypeName.h"
#include "game/core/Debug.h"
#include "game/core/Globals.h"

namespace tarrowind {

/// A service of the context that is also reached through a static `instance()`. Both ways lead to one
/// object, so nothing that it queued before the context asked for it is lost.
template <class T>
class SharedService : public Object {
public:
    /// For the injector.
    static std::shared_ptr<T> provide()
    {
        auto& service = global<std::shared_ptr<T>>();
        if (!service)
            service = make<T>();
        return service;
    }

    static T& instance()
    {
        if (!global<std::shared_ptr<T>>())
            Debug::logError("Tried to access " + typeName(typeid(T)) + " before it was created\n",
                            T::EARLY_USE_CHANNEL);
        return *provide();
    }
};

} // namespace tarrowind
