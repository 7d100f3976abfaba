#pragma once

#include "base/Object.h"

#include <vector>

namespace tarrowind {

class EventBus;
class EventCommandMap;
class Injector;
class MediatorMap;
class ViewEventBus;

/// The application framework: the injector, the two buses and the two maps, each of which (like the
/// context itself) can be injected. Disposing it ends every mediator, detained object and singleton.
class Context : public Object {
public:
    Context();

    Injector& injector() const { return *_injector; }
    EventBus& eventBus() const;
    ViewEventBus& viewEventBus() const;
    EventCommandMap& commandMap() const;
    MediatorMap& mediatorMap() const;

    /// Holds an object that nothing else refers to, until it is released.
    void detain(Object& object);
    void release(const Object& object);

protected:
    void onDispose() override;

private:
    std::shared_ptr<Injector> _injector;
    std::vector<std::shared_ptr<Object>> _detained;
};

} // namespace tarrowind
