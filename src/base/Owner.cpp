/*
 * Ends owners and cancels their callbacks, child scopes included. Parent and scope hold raw
 * pointers to each other, so whichever goes first unlinks itself.
 */
#include "base/Owner.h"

#include "base/Callback.h"

#include <utility>

namespace tarrowind {

Owner::~Owner()
{
    end();
}

void Owner::cancelCallbacks()
{
    // Emptied before the walk, so a cancel that reaches back into this owner cannot disturb the
    // loop.
    for (const auto& entry : std::exchange(_bindings, {})) {
        if (const auto binding = entry.lock())
            binding->cancel();
    }
    for (Scope* scope : _scopes)
        scope->reset();
}

void Owner::end()
{
    _alive = false;
    for (Scope* scope : std::exchange(_scopes, {})) {
        scope->_parent = nullptr;
        scope->end();
    }
    cancelCallbacks();
}

void Owner::remember(std::weak_ptr<detail::Binding> binding)
{
    // Sweeping only before the list grows keeps a long-lived owner small at constant cost a callback.
    if (_bindings.size() == _bindings.capacity()) {
        // With 8 of 8 entries still live, room grows to 16; with 3 live, the existing 8 stay.
        std::erase_if(_bindings, [](const auto& entry) { return entry.expired(); });
        _bindings.reserve(2 * _bindings.size());
    }
    _bindings.push_back(std::move(binding));
}

Scope::Scope(Owner& parent)
{
    if (!parent.isAlive()) {
        end();
        return;
    }
    _parent = &parent;
    parent._scopes.push_back(this);
}

Scope::~Scope()
{
    if (_parent)
        std::erase(_parent->_scopes, this);
}

} // namespace tarrowind
