#pragma once

#include "base/Object.h"
#include "engine/context/Injectable.h"

#include <deque>

namespace tarrowind {

/// Provides the context's singletons by class, making each when it is first asked for.
class Injector : public Object {
public:
    Injector();

    template <class T>
    void mapSingleton()
    {
        mapSingleton<T>([] { return make<T>(); });
    }

    /// For a singleton that something else may have made already.
    template <class T>
    void mapSingleton(std::shared_ptr<T> (*provide)())
    {
        const auto callProvider = [](AnyFunction provider) {
            return instanceOf(reinterpret_cast<std::shared_ptr<T> (*)()>(provider)());
        };
        add({.id = detail::classKey<T>().id,
             .create = callProvider,
             .provider = reinterpret_cast<AnyFunction>(provide)});
    }

    /// Maps an object that outlives the injector. Its own fields are left alone.
    template <class T>
    void mapValue(T& value)
    {
        add({.id = detail::classKey<T>().id, .instance = {.address = &value}});
    }

    /// Throws for a class that is not mapped.
    template <class T>
    T& getInstance()
    {
        return *static_cast<T*>(detail::resolve(*this, detail::classKey<T>()));
    }

    /// Fills the target's fields and runs its post-construction step, unless that has been done.
    void injectInto(Injectable& target, const Event* trigger = nullptr);

protected:
    /// Disposes the singletons, the newest first.
    void onDispose() override;

private:
    friend void* detail::resolve(Injector&, detail::ClassKey);

    using AnyFunction = void (*)();

    struct Instance {
        void* address = nullptr;
        std::shared_ptr<Object> object;
        Injectable* injectable = nullptr;
    };

    struct Mapping {
        const void* id;
        Instance (*create)(AnyFunction) = nullptr;
        AnyFunction provider = nullptr;
        Instance instance;
    };

    template <class T>
    static Instance instanceOf(const std::shared_ptr<T>& object)
    {
        Instance instance{.address = object.get(), .object = object};
        if constexpr (std::is_base_of_v<Injectable, T>)
            instance.injectable = object.get();
        return instance;
    }

    void add(Mapping mapping);

    std::deque<Mapping> _mappings;
    std::vector<Object*> _created;
};

} // namespace tarrowind
