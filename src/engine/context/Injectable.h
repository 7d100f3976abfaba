#pragma once

#include "base/Event.h"

#include <optional>
#include <typeinfo>
#include <vector>

namespace tarrowind {

class Injector;

namespace detail {

/// Names a class that may be only declared, so that an injected field needs no include in a header.
struct ClassKey {
    const void* id;
    const std::type_info* pointerType;
};

template <class T>
inline constexpr char CLASS_ID = 0;

template <class T>
ClassKey classKey()
{
    return {&CLASS_ID<T>, &typeid(T*)};
}

struct InjectedField {
    virtual void fill(Injector& injector, const Event* trigger) = 0;

protected:
    ~InjectedField() = default;
};

void* resolve(Injector& injector, ClassKey key);
[[noreturn]] void throwNotInjected(ClassKey key);

} // namespace detail

/// Mixed into a class whose fields the injector fills:
///
///     Inject<BattleModel> _battleModel{*this};
///     InjectEvent<MapLocationEvent> _event{*this};
class Injectable {
public:
    Injectable(const Injectable&) = delete;
    Injectable& operator=(const Injectable&) = delete;

protected:
    Injectable() = default;
    ~Injectable() = default;

    /// Runs once, when the fields have been filled.
    virtual void postConstruct() {}

private:
    friend class Injector;
    template <class T>
    friend class Inject;
    template <class E>
    friend class InjectEvent;

    std::vector<detail::InjectedField*> _fields;
    bool _injected = false;
};

/// A field that receives the context's singleton of class `T`. Using it before injection throws.
template <class T>
class Inject final : detail::InjectedField {
public:
    explicit Inject(Injectable& host) { host._fields.push_back(this); }
    Inject(const Inject&) = delete;

    explicit operator bool() const { return _instance != nullptr; }
    T& operator*() const { return *get(); }
    T* operator->() const { return get(); }
    T* get() const
    {
        if (!_instance)
            detail::throwNotInjected(detail::classKey<T>());
        return _instance;
    }

private:
    void fill(Injector& injector, const Event*) override
    {
        _instance = static_cast<T*>(detail::resolve(injector, detail::classKey<T>()));
    }

    T* _instance = nullptr;
};

/// A command's field that keeps a copy of the event that started it; empty if it was started otherwise.
template <class E>
class InjectEvent final : detail::InjectedField {
public:
    explicit InjectEvent(Injectable& host) { host._fields.push_back(this); }
    InjectEvent(const InjectEvent&) = delete;

    explicit operator bool() const { return _event.has_value(); }
    const E& operator*() const { return _event.value(); }
    const E* operator->() const { return &_event.value(); }

private:
    void fill(Injector&, const Event* trigger) override
    {
        if (const auto* event = dynamic_cast<const E*>(trigger))
            _event.emplace(*event);
    }

    std::optional<E> _event;
};

} // namespace tarrowind
