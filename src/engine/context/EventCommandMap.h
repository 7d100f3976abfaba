#pragma once

#include "engine/context/Command.h"

namespace tarrowind {

/// Says which command each event type runs.
class EventCommandMap : public Actor {
public:
    /// `commandMap.map<GameInitCommand>(AppInitEvent::INIT_COMPLETE);`
    template <class C, class E>
    void map(EventType<E> type)
    {
        addContextListener(type, [this](const E& event) { run(*make<C>(), event); });
    }

private:
    void run(Command& command, const Event& trigger);

    Inject<Injector> _injector{*this};
};

} // namespace tarrowind
