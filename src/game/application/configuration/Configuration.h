#pragma once

/// The tables that tie the game together, in the order in which `Game` applies them: the shared parts' models and
/// services, the shell's own rows, then each feature's (`Features.cpp`). These are the only files that know every
/// feature.
namespace tarrowind {

class Injector;
struct FeatureRegistry;

struct Models {
    static void configure(Injector& injector);
};

struct Singletons {
    static void configure(Injector& injector);
};

struct Services {
    static void configure(Injector& injector);
};

/// The shell's commands and mediators, and those of the views that several features share.
struct Shell {
    static void configure(FeatureRegistry& registry);
};

/// Each feature's rows.
struct Features {
    static void configure(FeatureRegistry& registry);
};

} // namespace tarrowind
