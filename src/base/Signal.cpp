/*
 * Keeps listeners in a shared vector that is copied before a change while a snapshot still holds
 * it, so a dispatch walks a fixed list. A binding without an owner counts as gone: edit() sweeps
 * it out and size() skips it.
 */
#include "base/Signal.h"

#include <algorithm>

namespace tarrowind {

void Connection::cancel()
{
    if (const auto binding = _binding.lock())
        binding->cancel();
}

namespace detail {

Connection ListenerList::add(std::shared_ptr<Binding> binding, bool once)
{
    if (!binding->owner())
        return {};
    auto& listeners = edit();
    for (const auto& listener : listeners) {
        // The earlier listener stays as it was, its `once` included: addOnce() after an equal
        // add() still leaves a lasting listener.
        if (listener.binding->equals(*binding))
            return Connection(listener.binding);
    }
    listeners.push_back({binding, once});
    return Connection(binding);
}

void ListenerList::remove(const Owner& owner)
{
    if (_listeners)
        std::erase_if(edit(), [&](const Listener& listener) { return listener.binding->owner() == &owner; });
}

void ListenerList::remove(const Binding& equal)
{
    if (_listeners)
        std::erase_if(edit(), [&](const Listener& listener) { return listener.binding->equals(equal); });
}

std::size_t ListenerList::size() const
{
    if (!_listeners)
        return 0;
    return std::ranges::count_if(*_listeners, [](const Listener& listener) { return listener.binding->owner(); });
}

std::vector<ListenerList::Listener>& ListenerList::edit()
{
    if (!_listeners)
        _listeners = std::make_shared<std::vector<Listener>>();
    else if (_listeners.use_count() > 1)
        _listeners = std::make_shared<std::vector<Listener>>(*_listeners);
    // Sweeping comes after the copy, so a snapshot under way keeps its entries.
    std::erase_if(*_listeners, [](const Listener& listener) { return !listener.binding->owner(); });
    return *_listeners;
}

} // namespace detail

} // namespace tarrowind
