#pragma once

#include "base/Random.h"
#include "support/driver/Driver.h"

#include <map>

namespace tarrowind {

/// A player without a plan: taps, drags, types and waits at random, and prefers what it has touched least.
class Monkey {
public:
    Monkey(Driver& game, std::uint64_t seed) : _game(game), _random(seed) {}

    /// Now and then, it also heads for what chance hardly finds: the arena, the evolution, the mail and the
    /// leaderboards.
    void explore() { _explores = true; }

    void act();
    void tapSomething();

    /// How many actions each scene, screen and popup has had.
    const std::map<std::string, int>& actionsByPlace() const { return _actionsByPlace; }

    /// Where a player can be, by the names that `actionsByPlace` uses: each scene and menu screen that the features
    /// register, and each popup that they can show.
    static std::vector<std::string> everyPlace();

private:
    void tapAnywhere();
    void tapTwice();
    void tapWithTwoFingers();
    void headForABattle();
    void headForTheRarelySeen();
    void drag();
    void scribble();
    void typeOrScroll();
    void wait();
    void leaveAndReturn();
    void slowTheServer();

    Point anyPoint();
    Point pointIn(const Rect& box);
    /// On something that listens for touches and that a finger can reach.
    Point target();
    int between(int low, int high);
    std::string place();

    Driver& _game;
    Random _random;
    std::map<std::string, int> _touchesByTarget;
    std::map<std::string, int> _actionsByPlace;
    bool _explores = false;
};

} // namespace tarrowind
