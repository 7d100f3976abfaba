/*
 * Wires the framework together and takes it apart again. The constructor only registers classes,
 * so a bus or map is made when an accessor or an injected field first asks for it.
 */
#include "engine/context/Context.h"

#include "engine/context/EventBus.h"
#include "engine/context/EventCommandMap.h"
#include "engine/context/Injector.h"
#include "engine/context/MediatorMap.h"

#include <algorithm>

namespace tarrowind {

Context::Context() : _injector(make<Injector>())
{
    _injector->mapValue(*this);
    _injector->mapSingleton<EventBus>();
    _injector->mapSingleton<ViewEventBus>();
    _injector->mapSingleton<EventCommandMap>();
    _injector->mapSingleton<MediatorMap>();
}

EventBus& Context::eventBus() const
{
    return _injector->getInstance<EventBus>();
}

ViewEventBus& Context::viewEventBus() const
{
    return _injector->getInstance<ViewEventBus>();
}

EventCommandMap& Context::commandMap() const
{
    return _injector->getInstance<EventCommandMap>();
}

MediatorMap& Context::mediatorMap() const
{
    return _injector->getInstance<MediatorMap>();
}

void Context::detain(Object& object)
{
    // Holding the same object twice adds nothing, so one release() is enough.
    if (!isDisposed() && std::ranges::none_of(_detained, [&](const auto& held) { return held.get() == &object; }))
        _detained.push_back(shared(object));
}

void Context::release(const Object& object)
{
    std::erase_if(_detained, [&](const auto& held) { return held.get() == &object; });
}

void Context::onDispose()
{
    // The maps end first, while the buses and the injector still work for a mediator's destroy().
    commandMap().dispose();
    mediatorMap().dispose();
    // The list is emptied beforehand, so a release() called from within dispose() cannot disturb
    // the loop.
    for (const auto& object : std::exchange(_detained, {}))
        object->dispose();
    _injector->dispose();
}

} // namespace tarrowind
