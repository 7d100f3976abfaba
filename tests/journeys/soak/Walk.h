#pragma once

#include "journeys/soak/MainRoad.h"

namespace tarrowind {

/// As much of the main road as the tests that disturb it should walk.
std::span<const RoadStep> stepsToSoak();

/// Finds the map, waits for the last reply, and fails the test unless client and server agree.
void settleOnTheMap(Driver& game);

/// The same, once the banner of a letter that claims itself as the banner leaves is gone. One that the player closed
/// waits in the mail box, so the wait is not for ever.
void settleTheStep(Driver& game);

/// Lets through, by name, the error reports that the rules of play call for and that play with sound content can
/// bring about: a tarot card or a skill that finds its targets dead by the time it acts, and the link to game
/// services that the desktop does not have.
void allowReportsOfPlay(Driver& game);

/// Thrown from `Driver::betweenTurns` to break off a step.
struct Interruption {
    /// What the player does about it. Nothing interrupts this.
    std::function<void()> response;
};

/// Plays these steps on a device without an account. After each step, and each interruption, it finds the map and
/// checks that client and server agree. `onAttempt` is told whenever a step begins or is taken up again.
void walk(Driver& game, std::span<const RoadStep> steps,
          const std::function<void(const std::string& step)>& onAttempt = {});

/// How many leaderboard wins the player has claimed from their popups since the walk began.
int winsToldInTheWalk();
/// Wins that the server paid as it answered a request whose reply the game could not read: no device can tell of
/// them. Whoever breaks the reply counts them, from the periods that the server settled while it answered.
void countWinsLostWithTheirReply(int count);
/// Counts the wins paid in the reply that the current request awaits, which a closing of the game takes away unread.
/// Called just before the game is closed.
void countWinsLostWithTheReplyOnItsWay();
int winsLostInTheWalk();

/// All that the server has granted, charged or kept, except for energy, which depends on the time taken, and the
/// name: a first start whose sync is refused loses the name that was typed, and is taken up by the next start.
std::string ledger(Driver& game);
/// The ledger after an undisturbed walk, which needs a driver of its own: no other may exist. `install` readies the
/// device and the server before the first start.
std::string ledgerAfter(std::span<const RoadStep> steps, const std::function<void(Driver&)>& install = {});

} // namespace tarrowind
