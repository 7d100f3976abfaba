/*
 * Finds each mapping by its class key and makes a singleton at the first request. Filling a field
 * resolves its class, which may make another singleton and fill that one's fields in turn, so one
 * request can build a whole chain.
 */
#include "engine/context/Injector.h"

#include "base/TypeName.h"

#include <algorithm>
#include <stdexcept>

namespace tarrowind {

namespace {

std::string classNameOf(detail::ClassKey key)
{
    // The key holds the type of a pointer, which needs only a declared class, so the trailing
    // asterisk is cut off.
    auto name = typeName(*key.pointerType);
    name.pop_back();
    return name;
}

} // namespace

void* detail::resolve(Injector& injector, ClassKey key)
{
    const auto found = std::ranges::find(injector._mappings, key.id, &Injector::Mapping::id);
    if (found == injector._mappings.end())
        throw std::logic_error("The injector has no mapping for " + classNameOf(key));

    // The singleton is remembered before its fields are filled, so two may need each other.
    auto& mapping = *found;
    // The deque keeps this reference valid even if filling the fields adds mappings.
    if (!mapping.instance.address) {
        mapping.instance = mapping.create(mapping.provider);
        // Listed before its fields are filled: if A's fields bring about B, the order is A, B, and
        // B is disposed first.
        injector._created.push_back(mapping.instance.object.get());
        if (mapping.instance.injectable)
            injector.injectInto(*mapping.instance.injectable);
    }
    return mapping.instance.address;
}

void detail::throwNotInjected(ClassKey key)
{
    throw std::logic_error("A field of class " + classNameOf(key) + " was used before injection");
}

Injector::Injector()
{
    mapValue(*this);
}

void Injector::injectInto(Injectable& target, const Event* trigger)
{
    if (std::exchange(target._injected, true))
        return;
    for (auto* field : target._fields)
        field->fill(*this, trigger);
    // If A and B need each other, B's step runs while A is still being filled.
    target.postConstruct();
}

void Injector::onDispose()
{
    // They stay allocated, since injected fields point at them.
    while (!_created.empty()) {
        Object* newest = _created.back();
        _created.pop_back();
        newest->dispose();
    }
}

void Injector::add(Mapping mapping)
{
    if (std::ranges::find(_mappings, mapping.id, &Mapping::id) != _mappings.end())
        throw std::logic_error("A class is mapped twice");
    _mappings.push_back(std::move(mapping));
}

} // namespace tarrowind
