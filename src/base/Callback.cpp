/*
 * Ties a function to the life of its owner: `create` registers the binding with a living owner,
 * and once `cancel` clears `_owner`, calls do nothing.
 */
#include "base/Callback.h"

namespace tarrowind::detail {

std::shared_ptr<Binding> Binding::create(Owner& owner, Callable* callable)
{
    // Held at once, so it is freed even if `make_shared` throws.
    std::unique_ptr<Callable> function(callable);
    auto binding = std::make_shared<Binding>();
    if (owner.isAlive()) {
        binding->_owner = &owner;
        binding->_callable = std::move(function);
        owner.remember(binding);
    }
    return binding;
}

bool Binding::equals(const Binding& other) const
{
    return _owner && _owner == other._owner && _callable->equals(*other._callable);
}

void Binding::cancel()
{
    // The function may be the one that is running.
    if (std::exchange(_owner, nullptr))
        freeAfterTurn(std::move(_callable));
}

} // namespace tarrowind::detail
