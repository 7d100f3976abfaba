#pragma once

/// The maps that tie the features together, in the order in which the shell applies them. They are the
/// only files that know every feature.
namespace tarrowind {

class EventCommandMap;
class Injector;
class MediatorMap;

struct Models {
    static void configure(Injector& injector);
};

struct Singletons {
    static void configure(Injector& injector);
};

struct Services {
    static void configure(Injector& injector);
};

/// Which command each event runs.
struct Controllers {
    static void configure(EventCommandMap& commandMap);
};

/// Which mediator each view gets.
struct Mediators {
    static void configure(MediatorMap& mediatorMap);
};

} // namespace tarrowind
