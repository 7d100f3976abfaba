#pragma once

#include "base/Random.h"
#include "support/driver/Driver.h"

#include <functional>
#include <map>

namespace tarrowind {

/// A player without a plan: taps, drags, types and waits at random, and prefers what it has touched least.
class Monkey {
public:
    Monkey(Driver& game, std::uint64_t seed) : _game(game), _random(seed) {}

    /// What chance alone hardly brings about, made as a tester would (a server command, an absence, a restart), and
    /// the way to where it shows.
    struct Moment {
        /// As `actionsByPlace` names it.
        std::string place;
        /// Called on the map, with client and server agreeing.
        std::function<void(Driver&)> arrange;
        /// Steps towards the place, the last first: each acts if it can, and says whether it did.
        std::vector<std::function<bool(Driver&)>> way;
        /// A battle location to head for rather than one at random.
        std::string location;
        /// Of every thousand actions, those spent on the way; the rest are play as ever, which may wander off.
        int steering = 250;
        /// Where the place is a dead end by design, what the player does about it once there (or on giving up).
        std::function<void(Driver&)> leave;
    };

    /// Now and then, it also heads for what chance hardly finds: the arena, the evolution, the mail and the
    /// leaderboards; and it brings about these moments in turn, the least seen first, and steers towards each.
    void explore(std::vector<Moment> moments = {})
    {
        _explores = true;
        _moments = std::move(moments);
    }

    void act();
    void tapSomething();
    /// Finds the map and checks that client and server agree, as `settleOnTheMap` does, first leaving a dead end
    /// that a moment led to.
    void settle();

    /// A step of a moment's way: taps what bears this name, if a finger can reach it and it is enabled.
    static std::function<bool(Driver&)> tapping(std::string_view name);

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
    /// Brings about the next moment when it is time, and ends the current one once reached or given up.
    void followMoments();
    bool steer();
    void endMoment();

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
    std::vector<Moment> _moments;
    std::map<std::string, int> _arrangements;
    const Moment* _moment = nullptr;
    int _actions = 0;
    /// Of the current moment, or of the last one's end.
    int _since = 0;
    int _reachedBefore = 0;
};

} // namespace tarrowind
