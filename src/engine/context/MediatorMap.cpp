/*
 * Follows arrivals on the stage and departures from it, pairing views of mapped classes with
 * mediators. An attachment shares ownership of both, so a mediator's plain view pointer stays
 * valid through destroy().
 */
#include "engine/context/MediatorMap.h"

#include "engine/context/Injector.h"
#include "engine/display/Stage.h"

#include <algorithm>

namespace tarrowind {

void MediatorMap::watch(Stage& stage)
{
    stage.objectArrived.add(*this, &MediatorMap::attach);
    stage.objectDeparted.add(*this, &MediatorMap::detach);
    // The listeners are in place by now, so views added during this walk are noticed too.
    attachTree(stage);
}

void MediatorMap::onDispose()
{
    while (!_attachments.empty())
        detach(*_attachments.back().view);
}

void MediatorMap::add(Mapping mapping)
{
    _mappings.push_back(mapping);
    // A remembered answer, even that nothing matches, may be wrong once there is a new mapping.
    _mappingByClass.clear();
}

MediatorMap::Mapping MediatorMap::mappingFor(const DisplayObject& view)
{
    // An unmatched class keeps an empty mapping. Otherwise the first match wins: a base class
    // mapped before its derived class serves both.
    const auto [entry, isNew] = _mappingByClass.try_emplace(typeid(view));
    if (isNew) {
        const auto found =
            std::ranges::find_if(_mappings, [&](const Mapping& mapping) { return mapping.matches(view); });
        if (found != _mappings.end())
            entry->second = *found;
    }
    return entry->second;
}

void MediatorMap::attachTree(DisplayObject& root)
{
    attach(root);
    if (const auto* container = dynamic_cast<Container*>(&root)) {
        for (const auto& child : Container::Children(container->children()))
            attachTree(*child);
    }
}

void MediatorMap::attach(DisplayObject& view)
{
    const auto mapping = mappingFor(view);
    const auto isOfView = [&](const Attachment& attachment) { return attachment.view.get() == &view; };
    if (!mapping.create || !view.stage() || std::ranges::any_of(_attachments, isOfView))
        return;

    const auto mediator = mapping.create();
    mediator->_view = &view;
    // Recorded before any mediator code runs, so that detach() finds it if initialize() takes the
    // view off the stage.
    _attachments.push_back({shared(view), mediator});
    _injector->injectInto(*mediator);
    mediator->initialize();
    if (!mediator->isDisposed())
        mediator->postInitialize();
}

void MediatorMap::detach(DisplayObject& view)
{
    const auto isOfView = [&](const Attachment& attachment) { return attachment.view.get() == &view; };
    const auto found = std::ranges::find_if(_attachments, isOfView);
    if (found == _attachments.end())
        return;

    const auto attachment = std::move(*found);
    // Erased before destroy(), so a nested detach() of this view finds nothing.
    _attachments.erase(found);
    attachment.mediator->destroy();
    attachment.mediator->dispose();
}

} // namespace tarrowind
