#pragma once

#include "base/Owner.h"

#include <cstring>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace tarrowind {

namespace detail {

template <class T>
using Param = std::conditional_t<std::is_reference_v<T>, T, const T&>;

/// A function of any signature.
struct Callable {
    virtual ~Callable() = default;
    /// Whether both are the same code with the same captures.
    virtual bool equals(const Callable& other) const = 0;
};

template <class... Args>
struct CallableWith : Callable {
    virtual void call(Param<Args>... args) = 0;
};

/// Calls `function` with all of the arguments, or with none if it doesn't want them.
template <class F, class... Args>
void callWithWanted(F& function, Args&&... args)
{
    if constexpr (requires { function(std::forward<Args>(args)...); })
        function(std::forward<Args>(args)...);
    else
        function();
}

template <class F, class... Args>
struct Stored final : CallableWith<Args...> {
    explicit Stored(F stored) : function(std::move(stored)) {}

    void call(Param<Args>... args) override { callWithWanted(function, static_cast<Param<Args>>(args)...); }

    bool equals(const Callable& other) const override
    {
        if (typeid(other) != typeid(Stored))
            return false;
        if constexpr (std::has_unique_object_representations_v<F>)
            return std::memcmp(&function, &static_cast<const Stored&>(other).function, sizeof(F)) == 0;
        return std::is_empty_v<F>;
    }

    F function;
};

template <class T, class M>
struct Method {
    T* object;
    M method;

    template <class... Args>
    auto operator()(Args&&... args) const -> decltype((object->*method)(std::forward<Args>(args)...))
    {
        return (object->*method)(std::forward<Args>(args)...);
    }
};

/// Lets a member function of the owner stand wherever a lambda can.
template <class T, class F>
auto asFunction([[maybe_unused]] T& owner, F function)
{
    if constexpr (std::is_member_function_pointer_v<F>)
        return Method<T, F>{&owner, function};
    else
        return function;
}

void freeAfterTurn(std::unique_ptr<Callable> callable);

/// A function tied to its owner.
class Binding {
public:
    /// Takes over `callable`.
    static std::shared_ptr<Binding> create(Owner& owner, Callable* callable);

    template <class... Args, class T, class F>
    static std::shared_ptr<Binding> of(T& owner, F function)
    {
        using Function = decltype(asFunction(owner, std::move(function)));
        return create(owner, new Stored<Function, Args...>(asFunction(owner, std::move(function))));
    }

    /// Null once cancelled.
    const Owner* owner() const { return _owner; }
    bool equals(const Binding& other) const;
    void cancel();

    template <class... Args>
    void call(Param<Args>... args)
    {
        if (_owner)
            static_cast<CallableWith<Args...>&>(*_callable).call(static_cast<Param<Args>>(args)...);
    }

    /// Cancels first, so that a nested dispatch cannot run the function again.
    template <class... Args>
    void callOnce(Param<Args>... args)
    {
        if (!_owner)
            return;
        auto& function = static_cast<CallableWith<Args...>&>(*_callable);
        cancel();
        function.call(static_cast<Param<Args>>(args)...);
    }

private:
    const Owner* _owner = nullptr;
    std::unique_ptr<Callable> _callable;
};

} // namespace detail

/// A function that runs only while its owner lives: `Callback<int> done{*this, [this](int n) { ... }}`.
/// The function may be a lambda or a member function of the owner, and may ignore all its arguments.
/// Calling an empty, cancelled or orphaned callback does nothing. Copies are cancelled together.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class T, class F, class = std::enable_if_t<std::is_base_of_v<Owner, T>>>
    Callback(T& owner, F function) : _binding(detail::Binding::of<Args...>(owner, std::move(function)))
    {
    }

    /// Whether a call would run anything.
    explicit operator bool() const { return _binding && _binding->owner(); }
    const Owner* owner() const { return _binding ? _binding->owner() : nullptr; }
    /// Whether it was given a function that can no longer run: its owner has gone, or it was cancelled.
    bool hasLapsed() const { return _binding && !_binding->owner(); }

    void operator()(detail::Param<Args>... args) const
    {
        // The function may overwrite this very callback.
        if (const auto binding = _binding)
            binding->template call<Args...>(static_cast<detail::Param<Args>>(args)...);
    }

    void cancel()
    {
        if (_binding)
            _binding->cancel();
    }

private:
    std::shared_ptr<detail::Binding> _binding;
};

} // namespace tarrowind
