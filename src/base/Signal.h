#pragma once

#include "base/Callback.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace tarrowind {

/// One subscription. It may be ignored: a listener goes with its owner anyway.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::Binding> binding) : _binding(std::move(binding)) {}

    /// Stops the listener at once, even for a dispatch under way.
    void cancel();

private:
    std::weak_ptr<detail::Binding> _binding;
};

namespace detail {

/// The listeners of one signal or event type. A dispatch walks a snapshot, which costs nothing
/// unless the list changes meanwhile.
class ListenerList {
public:
    struct Listener {
        std::shared_ptr<Binding> binding;
        bool once = false;
    };
    using Snapshot = std::shared_ptr<const std::vector<Listener>>;

    Connection add(std::shared_ptr<Binding> binding, bool once);
    void remove(const Owner& owner);
    void remove(const Binding& equal);
    void clear() { _listeners = nullptr; }
    std::size_t size() const;
    Snapshot snapshot() const { return _listeners; }

    /// Calls one listener of a snapshot, which may outlive the list.
    template <class... Args>
    static void call(const Listener& listener, Param<Args>... args)
    {
        if (listener.once)
            listener.binding->callOnce<Args...>(static_cast<Param<Args>>(args)...);
        else
            listener.binding->call<Args...>(static_cast<Param<Args>>(args)...);
    }

private:
    std::vector<Listener>& edit();

    std::shared_ptr<std::vector<Listener>> _listeners;
};

} // namespace detail

/// Tells its listeners, at once and in the order in which they subscribed:
///
///     button->onTriggered.add(*this, [this] { close(); });
///     loader->complete.addOnce(*this, &Portrait::onLoaded);
///
/// A listener may ignore all the arguments. Subscribing the same function with the same plain captures
/// again changes nothing. Adding and removing affect the next dispatch, not one under way.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    template <class T, class F>
    Connection add(T& owner, F function)
    {
        return _listeners.add(detail::Binding::of<Args...>(owner, std::move(function)), false);
    }

    template <class T, class F>
    Connection addOnce(T& owner, F function)
    {
        return _listeners.add(detail::Binding::of<Args...>(owner, std::move(function)), true);
    }

    /// Removes all of the owner's listeners.
    void remove(const Owner& owner) { _listeners.remove(owner); }

    /// Removes one member function of the owner.
    template <class T, class M>
    void remove(T& owner, M method)
    {
        _listeners.remove(*detail::Binding::of<Args...>(owner, method));
    }

    void removeAll() { _listeners.clear(); }
    std::size_t numListeners() const { return _listeners.size(); }

    void dispatch(detail::Param<Args>... args) const
    {
        if (const auto listeners = _listeners.snapshot()) {
            for (const auto& listener : *listeners)
                detail::ListenerList::call<Args...>(listener, static_cast<detail::Param<Args>>(args)...);
        }
    }

private:
    detail::ListenerList _listeners;
};

} // namespace tarrowind
