#pragma once

namespace tarrowind {

class EventCommandMap;
class Injector;
class MediatorMap;
struct MenuEntrySteps;
struct MenuSceneParts;
struct MenuScreens;
struct Scenes;
struct SessionSteps;

/// The tables that a feature fills with its own rows when the game starts: its models and services, the command
/// that each of its events runs, its views' mediators, its scenes and menu screens, and what it adds to the menu,
/// the menu-entry sequence and the login chain. Each feature has one function that takes it, in
/// `features/<feature>/<Feature>Feature.cpp`, and `application/configuration/Features.cpp` calls them all.
struct FeatureRegistry {
    Injector& injector;
    EventCommandMap& commands;
    MediatorMap& mediators;
    Scenes& scenes;
    MenuScreens& menuScreens;
    MenuEntrySteps& menuEntry;
    MenuSceneParts& menuScene;
    SessionSteps& session;
};

} // namespace tarrowind
