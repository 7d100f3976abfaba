#pragma once

#include "engine/ui/Control.h"

#include <functional>
#include <map>

namespace tarrowind {

/// How one screen gives way to the next.
struct ScreenTransition {
    enum class Kind { None, Fade, SlideLeft, SlideRight, SlideUp, SlideDown };

    Kind kind = Kind::None;
    double seconds = 0.25;
};

/// Shows one of its screens at a time. A navigator with a size gives it to the screen; one without
/// takes the screen's.
///
///     navigator->addScreen("stats", [this] { return make<StatsScreen>(_card); });
///     navigator->showScreen("stats");
class ScreenNavigator : public Control {
public:
    using ScreenFactory = std::function<std::shared_ptr<DisplayObject>()>;

    /// Another screen, or none, is the active one.
    Signal<> changed;
    /// The former screen has gone: right after `changed` if there is no transition.
    Signal<> transitionComplete;

    /// A screen that is built for each showing and disposed after it. Replaces one of the same id.
    void addScreen(std::string id, ScreenFactory factory);
    /// A screen that is kept, only detached while another shows, and disposed with the navigator.
    void addScreen(std::string id, std::shared_ptr<DisplayObject> screen);
    bool hasScreen(std::string_view id) const { return _sources.contains(id); }
    void removeScreen(std::string_view id);
    void removeAllScreens();

    /// The screen is usable at once. Showing the active one again changes nothing; an unknown id throws.
    std::shared_ptr<DisplayObject> showScreen(std::string_view id);
    void clearScreen();

    /// Empty and null when none is shown.
    const std::string& activeScreenID() const { return _activeId; }
    const std::shared_ptr<DisplayObject>& activeScreen() const { return _active.screen; }
    /// Null for a screen of another class.
    template <class T>
    std::shared_ptr<T> activeScreenAs() const
    {
        return std::dynamic_pointer_cast<T>(_active.screen);
    }

    /// For the changes from one screen to another from now on.
    void setTransition(ScreenTransition transition) { _nextTransition = transition; }
    void setClipContent(bool clip) { change(_clipContent, clip); }

protected:
    void draw() override;
    void onDispose() override;

private:
    struct Source {
        ScreenFactory factory;
        std::shared_ptr<DisplayObject> kept;
    };

    struct Shown {
        std::shared_ptr<DisplayObject> screen;
        bool isKept = false;
    };

    void switchTo(std::string id, Shown next);
    void advanceTransition(double seconds);
    void pose(double progress);
    void finishTransition();
    void dismiss(const Shown& shown);

    std::map<std::string, Source, std::less<>> _sources;
    std::string _activeId;
    Shown _active;
    Shown _leaving;
    ScreenTransition _nextTransition;
    ScreenTransition _transition;
    double _elapsed = 0;
    Scope _frames{*this};
    bool _clipContent = false;
};

} // namespace tarrowind
